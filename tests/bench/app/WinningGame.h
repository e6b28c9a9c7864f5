#pragma once

#include "support/HeadlessGame.h"

#include "app/CTarvelonDlg.h"
#include "core/BoardLayout.h"
#include "res/dialogs/TemplateNumbers.h"

#include <string>

// Scripts one whole winning game on the game window: New game, the player's name (typed when
// `typeName`, else the one the dialog remembers), fifteen right answers with every pause, the
// earned sum and the best results, closed with Escape.
inline void scriptWinningGame(HeadlessGame& game, CTarvelonDlg& window, bool typeName = true) {
    const auto at = [&window](core::BoardPoint p) { return window.clientToScreen({p.x, p.y}); };
    const auto correctBox = [&window, at] {
        const core::BoardRect& r =
            core::kAnswerRects[static_cast<std::size_t>(window.state().m_correctAnswer - 1)];
        return at({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
    game.scenario.when("the intro has played", [] { return ui::g_bIntroDone.load(); })
        .click(at({core::kNewGameButton.at.x + 30, core::kNewGameButton.at.y + 22}))
        .whenDialogOpen(res::kNameDialogTemplate)
        .type(typeName ? u"Արամ" : u"")
        .press(platform::Key::Enter)
        .when("the first question", [&window] { return window.state().m_questionActive; });
    for (int level = 1; level < 15; ++level) {
        game.scenario.clickAt(correctBox).when("the next question", [&window] {
            return window.state().m_questionActive;
        });
    }
    game.scenario.clickAt(correctBox)
        .whenDialogOpen(res::kEarnedSumTemplate)
        .whenDialogClosed(res::kEarnedSumTemplate)
        .whenDialogOpen(res::kBestResultsTemplate)
        .press(platform::Key::Escape)
        .whenDialogClosed(res::kBestResultsTemplate);
}
