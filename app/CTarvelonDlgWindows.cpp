// The game window's secondary windows: the name dialog, the earned sum, the best results and
// the yes/no questions, each shown modally, the questions with the window animations around
// them; and leaving the program.
#include "app/CTarvelonDlg.h"

#include "app/GameTimings.h"
#include "platform/window/Messages.h"
#include "results/RecordResult.h"
#include "ui/CWindowAnima.h"
#include "ui/SoundCues.h"

#include <iostream>

using platform::Rect;

namespace {

// The rectangles the animations open from and close into, centred on the game window.
Rect deflated(const Rect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
}

} // namespace

Rect CTarvelonDlg::newGameQuestionRect() const {
    return deflated(screenRect(), 260, 235);
}

Rect CTarvelonDlg::nameDialogRect() const {
    return deflated(screenRect(), 310, 220);
}

bool CTarvelonDlg::askPlayerName() {
    m_effect.Open(nameDialogRect());
    // Escape cancels the new game; a dialog that could not open does not hold the game up.
    if (m_dlgName.doModal() == platform::kIdCancel) {
        m_effect.Close(nameDialogRect());
        return false;
    }
    m_playerName = m_dlgName.m_strName;
    if (!askQuestions()) {
        m_effect.Close(nameDialogRect());
        return false;
    }
    return true;
}

bool CTarvelonDlg::askQuestions() {
    if (!m_shelf.anyPack())
        return true;
    m_dlgPacks.m_strChoice = packs::rememberedPack(m_store);
    if (m_dlgPacks.doModal() == platform::kIdCancel)
        return false;
    useQuestions(m_dlgPacks.m_strChoice);
    packs::rememberPack(m_store, m_dlgPacks.m_strChoice);
    return true;
}

void CTarvelonDlg::useQuestions(std::u16string_view title) {
    m_game.useQuestions(nullptr);
    if (m_packMemory)
        m_packMemory->flush();
    m_packMemory.reset();
    m_packQuestions.reset();
    if (const packs::ShelvedPack* shelved = m_shelf.find(title)) {
        m_packQuestions = std::make_unique<core::PackQuestions>(shelved->pack);
        m_packMemory = std::make_unique<packs::PackMemory>(
            m_store, *m_packQuestions, [this] { setTimer(kTimerRememberQuestion, 0); });
        m_game.useQuestions(m_packQuestions.get());
    }
    const core::BoardRect& place = core::kPackTitleRect;
    if (isCreated())
        invalidate(Rect{place.left, place.top, place.right, place.bottom});
}

bool CTarvelonDlg::askNewGame() {
    m_effect.Open(newGameQuestionRect());
    const bool yes = m_dlgNewGame.doModal() == platform::kIdOk;
    m_effect.Close(newGameQuestionRect());
    return yes;
}

void CTarvelonDlg::announceNewGame() {
    m_effect.Close(nameDialogRect());
    startCue(ui::CUE_NEW_GAME);
    pauseRefusingInput(app::kNewGamePauseMs);
}

void CTarvelonDlg::showEarnedSum(core::EarnedSumMode mode, core::SumIndex index) {
    m_dlgSum.m_sumIndex = index;
    if (mode == core::EarnedSumMode::Stop)
        m_dlgSum.m_mode = CEarnedSumWindow::kModeStop;
    m_dlgSum.doModal();
}

// A result the store could not keep is told once in a run, in the best results and on standard
// error with the folder and the reason; every later result is tried again.
void CTarvelonDlg::keepResult(core::SumIndex index) {
    const Recorded recorded = RecordResult(m_store, index, m_playerName, m_results);
    m_resultWritten = recorded == Recorded::Entered;
    if (recorded != Recorded::NotKept || m_resultLossTold)
        return;
    m_resultLossTold = true;
    m_dlgResults.m_resultNotKept = true;
    std::cerr << "tarvelon: this game's result was not kept in "
              << m_store.file().parent_path().string() << ": " << m_store.lastFailure() << '\n';
}

// After a game the entry made last is highlighted, but only when this game's result made it:
// a result that was not kept must not light up an older one.
void CTarvelonDlg::showBestResults(core::BestResultsMode mode) {
    m_dlgResults.m_highlightLatest = mode == core::BestResultsMode::AfterGame && m_resultWritten;
    m_resultWritten = false;
    m_dlgResults.doModal();
    m_dlgResults.m_resultNotKept = false;
}

void CTarvelonDlg::askToLeaveIfWaiting() {
    if (!m_leaveWhenSettled || state().answerInPlay() || !isCreated())
        return;
    m_leaveWhenSettled = false;
    OnCancelCommand();
}

void CTarvelonDlg::setSoundCopies(bool on) {
    m_dlgName.m_bSoundOn = on;
    m_dlgSum.m_bSoundOn = on;
    m_dlgNewGame.m_bSoundOn = on;
    m_dlgResults.m_bSoundOn = on;
    m_friendChooser.m_bSoundOn = on;
    m_callingScreen.m_bSoundOn = on;
    m_dlgPacks.m_bSoundOn = on;
}

// Escape and the close box: asked first; yes bursts the window apart and ends the program
// without recording the game; no leaves everything as it was. While an answer is judged or
// revealed the question waits until the board is settled: asked at once, it would open over a
// blanked board and hide the reveal behind it.
bool CTarvelonDlg::OnCancelCommand() {
    if (state().answerInPlay()) {
        m_leaveWhenSettled = true;
        return true;
    }
    startCue(ui::CUE_CLICK);
    if (m_dlgExit.doModal() != platform::kIdOk) {
        startCue(ui::CUE_QUIET_EXIT);
        return true;
    }
    CWindowAnima burst;
    burst.m_pWnd = this;
    burst.CaptureWindow(*this);
    burst.BurstHide();
    endDialog(platform::kIdCancel);
    return true;
}
