#include "preferences/pageother.h"

#include "base/resourceids.h"
#include "base/utils.h"
#include "dialogs/dialogtext.h"

#include <QCheckBox>
#include <QComboBox>

namespace {
enum : int {
    IDC_SOUND_EFFECT = 1210,
    IDC_MUSIC = 1211,
    IDC_TRACK_LIST = 1056,
    IDC_LISTEN = 1179,
    IDC_AUTO_NEW_GAME = 1212,
};
}  // namespace

CPageOther::CPageOther(QWidget* pParent) : TRecordPage(IDD_PAGE_OTHER, IDI_PAGE_OTHER, pParent) {}

QString CPageOther::TrackOfRow(int nRow) {
    if (nRow < 0 || nRow >= TRACK_COUNT) {
        return {};
    }
    return theUtils.GetMusicDir() + QStringLiteral("/music%1.mp3").arg(nRow + 1);
}

int CPageOther::RowOfTrack(const QString& strTrack) {
    for (int nRow = 0; nRow < TRACK_COUNT; ++nRow) {
        if (strTrack == TrackOfRow(nRow)) {
            return nRow;
        }
    }
    return 0;
}

void CPageOther::SetUpControls() {
    FillComboFromProgramTexts(Control<QComboBox>(IDC_TRACK_LIST),
                              {IDS_BACKGND_MUSIC_1, IDS_BACKGND_MUSIC_2, IDS_BACKGND_MUSIC_3}, 0);
    // Neither the defaults button nor the listen button does anything on this page: no handler.
}

int CPageOther::DefaultsButtonId() const {
    return 0;
}

TBindings<OtherValues> CPageOther::MakeBindings() {
    using V = OtherValues;
    auto* pTracks = Control<QComboBox>(IDC_TRACK_LIST);
    // The list stands for the stored track: it shows the row of the stored file, and the chosen row's file
    // is what the page stores.
    CustomAccess track{
        .readText = [pTracks] { return TrackOfRow(pTracks->currentIndex()); },
        .writeText = [pTracks](const QString& strTrack) { pTracks->setCurrentIndex(RowOfTrack(strTrack)); },
        .watch =
            [this, pTracks](const std::function<void()>& onChange) {
                connect(pTracks, &QComboBox::currentIndexChanged, this, [onChange](int) { onChange(); });
            }};
    return {
        bind::Check(IDC_SOUND_EFFECT, &V::soundEffect),
        bind::Check(IDC_MUSIC, &V::soundBackgnd),
        bind::Custom(IDC_TRACK_LIST, &V::soundBackgndPath, track),
        bind::Check(IDC_AUTO_NEW_GAME, &V::autoNewgame),
    };
}

void CPageOther::OnControlsLoaded() {
    EnableMusic();
}

void CPageOther::OnControlChanged(int nId) {
    if (nId == IDC_MUSIC) {
        EnableMusic();
    }
}

void CPageOther::EnableMusic() {
    const bool bMusic = Control<QCheckBox>(IDC_MUSIC)->isChecked();
    EnableControls(this, {IDC_TRACK_LIST, IDC_LISTEN}, bMusic);
}
