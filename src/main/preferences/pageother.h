// The "other" page: sound effects, background music and its track, and the automatic new game.
#pragma once

#include "preferences/preferencepage.h"

class CPageOther : public TRecordPage<OPTION_OTHER, &CSettings::other> {
    Q_OBJECT
public:
    explicit CPageOther(QWidget* pParent = nullptr);

    static constexpr int TRACK_COUNT = 3;
    // The music file of a row of the track list; empty for no row.
    static QString TrackOfRow(int nRow);
    // The row that shows a stored track; 0 when the track is none of the three.
    static int RowOfTrack(const QString& strTrack);

protected:
    TBindings<OtherValues> MakeBindings() override;
    void SetUpControls() override;
    int DefaultsButtonId() const override;
    void OnControlsLoaded() override;
    void OnControlChanged(int nId) override;

private:
    void EnableMusic();
};
