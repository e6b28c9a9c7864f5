// The game window's secondary windows: the name dialog, the earned sum, the best results and
// the yes/no questions, each shown modally with the window animations around it.
#include "app/CTarvelonDlg.h"

#include "results/RecordResult.h"
#include "ui/SoundCues.h"

void CTarvelonDlg::askPlayerName() {
    m_playerName = u"TEMP";
}

bool CTarvelonDlg::askNewGame() {
    return false;
}

void CTarvelonDlg::announceNewGame() {
    startCue(ui::CUE_NEW_GAME);
    pauseRefusingInput(1000);
}

void CTarvelonDlg::showEarnedSum(core::EarnedSumMode, core::SumIndex) {}

void CTarvelonDlg::recordResult(core::SumIndex index) {
    RecordResult(m_store, index, m_results);
}

void CTarvelonDlg::showBestResults(core::BestResultsMode) {}

void CTarvelonDlg::setSoundCopies(bool on) {
    m_zang.m_bSoundOn = on;
    m_call.m_bSoundOn = on;
}
