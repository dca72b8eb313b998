// The "engine" page: the options the program sends its engines (hash size, threads, opening book) and the
// log of the traffic with them. Its eight fields are the engine section's values taken one by one; its
// defaults button has defaults of its own.
#pragma once

#include "preferences/preferencepage.h"

#include <QStringList>

class CPageEngine : public TBoundPage<EngineValues> {
    Q_OBJECT
public:
    explicit CPageEngine(QWidget* pParent = nullptr);

    bool OnApply() override;

    // The page's own defaults: the engine picks its hash size and threads, a 64 MB hash when one is sent, the
    // book on, no log, the log folder of the data folder.
    static EngineValues PageDefaults();
    // The hash sizes offered for an amount of free memory: powers of two in megabytes, 1 up to the largest
    // that fits, at least "1".
    static QStringList HashSizeItems(std::uint64_t nAvailableBytes);
    static QStringList ThreadItems(int nProcessors);

    const EngineValues& GetFields() const { return m_values; }

protected:
    bool InitPage() override;
    int DefaultsButtonId() const override;
    void OnDefaults() override;
    TBindings<EngineValues> MakeBindings() override;
    void OnControlsLoaded() override;
    void OnControlChanged(int nId) override;

private:
    void FillLists();
    void EnableControlsByFields();
    void OnBrowse();
    void OnOpenLogFolder();
};
