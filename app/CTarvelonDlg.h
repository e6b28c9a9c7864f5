#pragma once

#include "core/BoardLayout.h"
#include "core/Clock.h"
#include "core/Game.h"
#include "core/GameScreen.h"
#include "core/QuestionBank.h"
#include "core/ResultsTable.h"
#include "lifelines/CCallingScreen.h"
#include "lifelines/CFriendChooser.h"
#include "packs/CPackChooser.h"
#include "packs/PackChoice.h"
#include "packs/PackMemory.h"
#include "packs/PackShelf.h"
#include "platform/Store.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Font.h"
#include "platform/shell/LinkOpener.h"
#include "results/CAreYouSureQuestion.h"
#include "results/CBestResultsWindow.h"
#include "results/CEarnedSumWindow.h"
#include "results/CName.h"
#include "results/CNewGameQuestion.h"
#include "ui/AnimEffect.h"
#include "ui/CBDialog.h"
#include "ui/CToolTip.h"
#include "ui/CxSkinButton.h"

#include <array>
#include <memory>
#include <string>

// The game window: the board picture with the question, the answers, the coloured answer
// boxes and the ladder markers drawn on it, the 24 skin buttons, and the timed chain of every
// answer. The rules live in core::Game; this window adds the drawing, sounds, pauses and the
// secondary windows around them (it is the game's GameScreen).
class CTarvelonDlg : public CBDialog, public core::GameScreen {
public:
    // `links` opens the About box's link (the help page); `shelf` holds the packs offered
    // besides the bank's questions.
    CTarvelonDlg(platform::Store& store, const core::QuestionBank& bank, const core::Clock& clock,
                 platform::LinkOpener& links, const packs::PackShelf& shelf);
    ~CTarvelonDlg() override;

    core::GameState& state() { return m_game.state(); }

    // The window animations around the secondary windows; on unless a test switches them off.
    AnimEffect m_effect;

    // The answer keys come as typed text, so that the letters of any layout count.
    bool wantsTextInput() const override { return true; }

protected:
    void doDataExchange() override;
    bool onInitDialog() override;
    bool onCommand(int id, int code) override;
    void onTimer(int id) override;
    void onPaint(platform::Canvas& canvas) override;
    void onLButtonDown(platform::Point client) override;
    void onMouseMove(platform::Point client) override;
    void onDestroy() override;
    bool onDialogKey(platform::Key key, platform::Modifiers modifiers) override;
    bool onDialogText(std::u16string_view text) override;

    // What the rules ask of the window.
    void moveLadderMarkers(int level) override { MarkLadderLevel(level); }
    void hideLadderMarkers() override { ResetLadder(true); }
    void enableLifelines() override;
    bool askPlayerName() override;
    bool askNewGame() override;
    void announceNewGame() override;
    void showEarnedSum(core::EarnedSumMode mode, core::SumIndex index) override;
    void keepResult(core::SumIndex index) override;
    void showBestResults(core::BestResultsMode mode) override;
    void redrawBoard() override;

private:
    // The board, drawn straight on the client area at the moment of each change.
    void DrawQuestion(std::u16string_view text);
    void DrawAnswers(const std::array<std::u16string, 4>& texts);
    void DrawSelectedAnswer(const std::array<std::u16string, 4>& texts);
    void DrawRevealedAnswer(const std::array<std::u16string, 4>& texts);
    void ClearBoard();
    void RefillAnswerBoxes();
    // Draws the board as the state has it: empty after a game, the question and its answers
    // while one waits.
    void RepaintBoard();

    // The ladder markers.
    void MarkLadderLevel(int level);
    void ResetLadder(bool disable);
    void IntroLadderStep(int step);

    // Play by keys: an answer key marks its box, the same key or Enter confirms it as a click
    // does, Escape takes the mark away; direct keys press the top buttons.
    void answerByKey(int box);
    void chooseBox(int box);
    void setKeyMark(int box);
    void drawKeyMark(platform::Canvas& canvas, platform::Colour colour);
    bool keyMarkStands() const;
    void moveBoardFocus(bool forward);
    void pressByKey(int id);
    void openHelpPage();
    // The tooltips of the top buttons: the button's name and its key.
    void hoverTopButton(int id, bool over);
    void showTooltip();
    void hideTooltip();

    // The buttons' commands.
    void OnNewGame();
    void OnBestResults();
    void OnStop();
    void OnSound();
    void OnAbout();
    bool OnCancelCommand();
    void OnFiftyFifty();
    void OnChangeQuestion();
    void OnAskAudience();
    void OnPhoneFriend();

    static constexpr int kTimerIntro = 0;
    static constexpr int kTimerReveal = 1;
    static constexpr int kTimerNextLevel = 2;
    static constexpr int kTimerWrongEnding = 3;
    static constexpr int kTimerNewGameAfterWrong = 4;
    static constexpr int kTimerPause = 5;
    static constexpr int kTimerRememberQuestion = 6;
    static constexpr int kTimerTooltip = 7;

    CxSkinButton& button(int id) {
        return m_buttons[static_cast<std::size_t>(id - core::kFirstControlId)];
    }
    CxSkinButton& marker(int level) { return button(core::kFirstMarkerId + level - 1); }
    // Runs the loop for `ms` with the window refusing input; it keeps repainting meanwhile.
    void pauseRefusingInput(int ms);
    void startCue(int cue);
    void paintSpaces(platform::Canvas& canvas, const platform::Rect& rect, std::size_t count,
                     platform::TextFormat format);
    void drawAnswerTexts(platform::Canvas& canvas, const std::array<std::u16string, 4>& texts);
    void fillBox(platform::Canvas& canvas, int box, platform::Colour colour);
    void markAnswer(int box, platform::Colour colour, const std::array<std::u16string, 4>& texts);
    void drawBoard();
    void setSoundCopies(bool on);
    // Asks the leave question that Escape or the close box raised while the board was not
    // settled, once it is.
    void askToLeaveIfWaiting();
    // Asks which questions the next games play, when there are packs; false when cancelled.
    bool askQuestions();
    // The bank's questions for an empty title or one no pack has, else the pack's.
    void useQuestions(std::u16string_view title);
    void drawPackTitle(platform::Canvas& canvas);
    platform::Rect newGameQuestionRect() const;
    platform::Rect nameDialogRect() const;

    platform::Store& m_store;
    core::Game m_game;
    platform::Font m_largeFont;
    platform::Font m_smallFont;
    std::array<CxSkinButton, core::kLastControlId - core::kFirstControlId + 1> m_buttons;
    platform::LinkOpener& m_linkOpener;
    CName m_dlgName;
    CEarnedSumWindow m_dlgSum;
    CNewGameQuestion m_dlgNewGame;
    CBestResultsWindow m_dlgResults;
    CAreYouSureQuestion m_dlgExit;
    CFriendChooser m_friendChooser;
    CCallingScreen m_callingScreen;
    const packs::PackShelf& m_shelf;
    CPackChooser m_dlgPacks;
    // The pack in play and what it has asked; none while the bank's questions are asked.
    std::unique_ptr<core::PackQuestions> m_packQuestions;
    std::unique_ptr<packs::PackMemory> m_packMemory;
    std::shared_ptr<const platform::Cursor> m_handCursor;
    int m_introStep = 1;
    bool m_pausing = false;
    bool m_leaveWhenSettled = false;
    // Whether the result of the game just ended entered the best results and was written.
    bool m_resultWritten = false;
    // Whether a result lost to the store has been told in this run.
    bool m_resultLossTold = false;
    // The best-results table as RecordResult last read and wrote it.
    core::ResultsTable m_results;
    // The name the player confirmed in the name dialog; results are recorded under it.
    std::u16string m_playerName;
    // The box an answer key marked, 0 for none, and the question it was marked on.
    CToolTip m_tooltip;
    // The top button the pointer rests on, 0 for none.
    int m_hoveredButton = 0;
    int m_keyMarkedBox = 0;
    std::u16string m_keyMarkedQuestion;
    // When a direct key was last pressed: the text its key types, which follows at once, is
    // not an answer.
    std::int64_t m_directKeyAtMs = -1;
};
