#pragma once

#include "core/ResultsTable.h"
#include "platform/Store.h"
#include "platform/draw/Font.h"
#include "res/dialogs/ControlNumbers.h"
#include "results/CAreYouSureQuestion.h"
#include "ui/CBDialog.h"
#include "ui/CxSkinButton.h"

#include <array>
#include <string>

// The best-results window: the ten entries of the table over picture 207, read from the store
// at every opening, with a button that empties the table after the are-you-sure question.
//
// The caller sets m_highlightLatest (true after a game: the entry made last is drawn green) and
// m_resultNotKept (true when this game's result could not be stored: a line under the table
// says so), keeps m_bSoundOn with its sound switch, then calls doModal(); the result (kIdOk
// from either button, kIdCancel for Escape) carries nothing.
class CBestResultsWindow : public CBDialog {
public:
    static constexpr int kClearButton = res::kBestResultsClearControl;

    explicit CBestResultsWindow(platform::Store& store);

    // The entry that the stored latest-entry text names: 1..10 for exactly "1".."10", else 0.
    static int LatestEntry(std::u16string_view stored);

protected:
    void doDataExchange() override;
    bool onInitDialog() override;
    void onPaint(platform::Canvas& canvas) override;
    bool onCommand(int id, int code) override;

private:
    void OnClearTable();
    void drawNotKeptNotice(platform::Canvas& canvas);

public:
    CxSkinButton m_btnClose;
    CxSkinButton m_btnClear;
    CAreYouSureQuestion m_confirm;
    platform::Font m_fontTable;
    platform::Font m_fontNotice;
    std::array<std::u16string, core::kResultRows> m_names;
    std::array<std::u16string, core::kResultRows> m_sums;
    bool m_highlightLatest = false;
    bool m_resultNotKept = false;
    bool m_bSoundOn = true;

private:
    platform::Store& m_store;
};
