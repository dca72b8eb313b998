// One page of a property sheet: a panel of controls with a caption and an icon, told by its sheet
// when it is first shown, entered, left, applied or cancelled.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class CPropertySheet;

class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    // The page's layout number, by which a sheet can be told which page to show first.
    explicit CPropertyPage(int nTemplateId = 0, QWidget* pParent = nullptr);
    ~CPropertyPage() override;

    int GetTemplateId() const { return m_nTemplateId; }
    void SetTitle(const QString& strTitle);
    QString GetTitle() const { return m_strTitle; }
    void SetPageIcon(const QIcon& icon) { m_icon = icon; }
    QIcon GetPageIcon() const { return m_icon; }
    // A changed page enables the sheet's Apply button; an applied one marks itself unchanged.
    void SetModified(bool bChanged = true);
    bool IsModified() const { return m_bModified; }
    // The page has been shown once and set up its controls.
    bool IsInitialized() const { return m_bInitialized; }
    CPropertySheet* GetSheet() const { return m_pSheet; }

    // Called once, when the page is first shown.
    virtual bool OnInitDialog() { return true; }
    // The room the page needs, also before it is first shown: the sheet gives every page the room of the
    // largest, so that it keeps one size whichever page is shown.
    virtual QSize PageSizeHint() const { return sizeHint(); }
    virtual bool OnSetActive() { return true; }
    // False keeps the user on this page (a value failed its check).
    virtual bool OnKillActive() { return true; }
    virtual bool OnApply() {
        SetModified(false);
        return true;
    }
    virtual void OnCancel() {}

private:
    friend class CPropertySheet;

    int m_nTemplateId;
    QString m_strTitle;
    QIcon m_icon;
    bool m_bModified = false;
    bool m_bInitialized = false;
    CPropertySheet* m_pSheet = nullptr;
};
