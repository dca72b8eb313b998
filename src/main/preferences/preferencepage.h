// One page of the preferences sheet. The page is built on its layout when it is first shown; from then on it
// edits its own copy of the values it stands for and writes them back on every apply. What the nine pages
// share lives here: the bound controls, the modified mark, the check of the values, the defaults button and
// the apply step. A page that was never shown writes nothing.
#pragma once

#include "base/settings.h"
#include "controls/propertypage.h"
#include "dialogs/dialogcontrols.h"
#include "preferences/fieldbinding.h"

#include <QWidget>

#include <memory>
#include <type_traits>
#include <utility>

class CPreferencePage : public CPropertyPage {
    Q_OBJECT
public:
    CPreferencePage(int nTemplateId, int nIconId, QWidget* pParent = nullptr);
    ~CPreferencePage() override;

    int GetIconId() const { return m_nIconId; }

    // The sheet shows the page for the first time: the page is built on the program's own layout.
    bool OnInitDialog() override;
    // Takes the controls of the layout and initialises the page from the settings.
    bool CreateOn(std::unique_ptr<QWidget> pLayout);
    bool IsCreated() const { return m_bCreated; }
    // Before the page is built, the room its layout asks for.
    QSize PageSizeHint() const override;
    // The page has taken its copy from the settings and loaded its controls.
    bool IsPageInitialised() const { return m_bInitialised; }

    // Reads and checks every bound control without storing anything; false, with the user told the range
    // and the control focused, when one fails (quietly: nothing shown).
    virtual bool Validate(bool bQuiet = false) = 0;
    // Leaving the page: the same check.
    bool OnKillActive() override { return !m_bInitialised || Validate(); }
    // When the page has been shown: the controls into the copy, the copy into the settings, the page marked
    // unmodified and its refresh asked for. False, with nothing stored, when a value fails its check.
    bool OnApply() override = 0;

    template <class T = QWidget>
    T* Control(int nId) const {
        return CDialogTemplate::Control<T>(this, nId);
    }

protected:
    // Builds the page once its controls are there: the subclass's one-time set-up, its copy taken from the
    // settings, the controls loaded. Returns true.
    virtual bool InitPage() = 0;
    // Puts the texts of the active language into the page's controls below the root, for a page whose texts
    // follow the language.
    virtual void SetPageTexts(QWidget& root) const { (void)root; }
    // The page's button that loads the defaults, or 0 for none.
    virtual int DefaultsButtonId() const;
    virtual void OnDefaults() = 0;

    // While the controls are being loaded their change signals mark nothing.
    bool IsLoading() const { return m_nLoading > 0; }
    class LoadingScope {
    public:
        explicit LoadingScope(CPreferencePage& page) : m_page(page) { ++m_page.m_nLoading; }
        ~LoadingScope() { --m_page.m_nLoading; }
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        CPreferencePage& m_page;
    };

    void SetInitialised() { m_bInitialised = true; }

    // Turns the label of the number into a wrapped note of this text, in the colour that asks for care.
    void ShowNote(int nLabelId, const QString& strText);

private:
    int m_nIconId;
    bool m_bCreated = false;
    bool m_bInitialised = false;
    int m_nLoading = 0;
    mutable QSize m_layoutSize;
};

// A page that edits the values V, held in a copy of type Copy (V itself or a settings record made of V),
// through a list of bindings. The subclass supplies the list, takes its copy from the settings and writes
// it back; this base loads, reads, checks and watches the controls.
template <class V, class Copy = V>
class TBoundPage : public CPreferencePage {
public:
    using CPreferencePage::CPreferencePage;

    bool Validate(bool bQuiet = false) override {
        if (!IsPageInitialised()) {
            return true;
        }
        // The check reads into a scratch copy: a value that fails never reaches the page's values.
        V scratch = static_cast<const V&>(m_values);
        CDataExchange dx(this, CDataExchange::Direction::Save, bQuiet);
        for (const auto& binding : m_bindings) {
            binding.Exchange(dx, scratch);
        }
        return !dx.Failed();
    }

protected:
    // The bindings, in the order in which the controls are loaded and read.
    virtual TBindings<V> MakeBindings() = 0;
    // After a bound control changed (and marked the page where its binding says so).
    virtual void OnControlChanged(int nId) { (void)nId; }
    // After the controls were loaded from values: enabling and previews.
    virtual void OnControlsLoaded() {}

    // Loads the controls from the values.
    void LoadControls(const V& values) {
        LoadingScope scope(*this);
        V copy = values;
        CDataExchange dx(this, CDataExchange::Direction::Load);
        for (const auto& binding : m_bindings) {
            binding.Exchange(dx, copy);
        }
        OnControlsLoaded();
    }
    // Reads the controls into the values, checking each; false, with values partly read, when one fails.
    bool SaveControls(V& values, bool bQuiet = false) {
        CDataExchange dx(this, CDataExchange::Direction::Save, bQuiet);
        for (const auto& binding : m_bindings) {
            binding.Exchange(dx, values);
        }
        return !dx.Failed();
    }

    // Takes the bindings and starts watching their controls; called once the controls are there.
    void BindControls() {
        m_bindings = MakeBindings();
        for (const auto& binding : m_bindings) {
            const int nId = binding.nId;
            binding.Watch(this, this, [this, nId] { OnBoundControlChanged(nId); });
        }
    }

    const TFieldBinding<V>* FindBinding(int nId) const {
        for (const auto& binding : m_bindings) {
            if (binding.nId == nId) {
                return &binding;
            }
        }
        return nullptr;
    }

    Copy m_values{};  // the page's copy

private:
    void OnBoundControlChanged(int nId) {
        if (IsLoading()) {
            return;
        }
        if (const auto* pBinding = FindBinding(nId)) {
            if (pBinding->marking == Marking::Always || (pBinding->marking == Marking::WhenDiffers &&
                                                         pBinding->Differs(this, static_cast<const V&>(m_values)))) {
                SetModified(true);
            }
        }
        OnControlChanged(nId);
    }

    TBindings<V> m_bindings;
};

// A page that edits one section record of the settings: its copy is taken from the settings when the page is
// first shown and assigned back (values only) on every apply; the defaults button shows the record's
// defaults in the controls while the copy keeps its values until the next apply.
template <class Record>
using RecordValues = std::remove_cvref_t<decltype(std::declval<const Record&>().Values())>;

template <class Record, Record CSettings::*Section>
class TRecordPage : public TBoundPage<RecordValues<Record>, Record> {
    using Base = TBoundPage<RecordValues<Record>, Record>;

public:
    using Base::Base;

    bool OnApply() override {
        if (this->IsPageInitialised()) {
            // The sheet has checked every shown page first; a value that still fails is not stored.
            Record read = this->m_values;
            if (!this->SaveControls(read, true)) {
                return false;
            }
            this->m_values = read;
            BeforeStore();
            theSettings.*Section = this->m_values;
            this->SetModified(false);
            Refresh();
        }
        return true;
    }

    const Record& GetCopy() const { return this->m_values; }

protected:
    // Once per page: lists filled, pickers put in place.
    virtual void SetUpControls() {}
    // After the copy was read from the controls and before it is stored.
    virtual void BeforeStore() {}
    // What must be drawn again once the section is stored.
    virtual void Refresh() {}

    bool InitPage() override {
        SetUpControls();
        this->BindControls();
        this->m_values = theSettings.*Section;
        this->LoadControls(this->m_values);
        this->SetInitialised();
        return true;
    }

    void OnDefaults() override {
        if (this->m_values.IsDefault()) {
            return;
        }
        this->LoadControls(this->m_values.Defaults());
        this->SetModified(true);
    }
};
