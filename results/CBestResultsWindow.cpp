#include "results/CBestResultsWindow.h"

#include "platform/window/Messages.h"
#include "res/dialogs/TemplateNumbers.h"
#include "results/CRegistryValue.h"
#include "results/ClearResults.h"
#include "results/StorePaths.h"
#include "ui/SoundCues.h"

using platform::Canvas;
using platform::FontSpec;
using platform::Rect;

namespace {

constexpr int kFirstRowY = 80;
constexpr int kRowPitch = 28;
constexpr int kNameX = 100;
constexpr int kSumX = 360;
// The divider the picture draws between the two columns, and the table's frame: no text
// reaches over them.
constexpr int kNameRight = 350;
constexpr int kSumRight = 462;

constexpr platform::Colour kLatestColour = platform::rgb(0, 255, 0);
constexpr platform::Colour kEntryColour = platform::rgb(233, 148, 74);

// The notice of a result that could not be stored: one line in the band between the table's
// frame and the buttons.
constexpr Rect kNoticeRect{24, 365, 462, 381};
constexpr int kNoticeHeight = 16;
constexpr platform::Colour kNoticeColour = platform::rgb(255, 110, 90);
constexpr std::u16string_view kNotKeptText = u"Այս խաղի արդյունքը չհաջողվեց պահել";

} // namespace

CBestResultsWindow::CBestResultsWindow(platform::Store& store)
    : CBDialog(res::kBestResultsTemplate),
      m_fontTable(FontSpec{u"Sylfaen", 24, 8, platform::kWeightBold}),
      m_fontNotice(FontSpec{u"Sylfaen", kNoticeHeight, 0, platform::kWeightBold}), m_store(store) {
    LoadBackground(207);
    m_nBackgroundMode = kBackgroundTile;
    m_btnClose.SetSkinBitmaps(210, 212, 0, 0, 213);
    m_btnClear.SetSkinBitmaps(209, 215, 0, 0, 213);
}

int CBestResultsWindow::LatestEntry(std::u16string_view stored) {
    for (int n = 1; n <= core::kResultRows; ++n) {
        const std::string digits = std::to_string(n);
        if (stored == std::u16string(digits.begin(), digits.end()))
            return n;
    }
    return 0;
}

void CBestResultsWindow::doDataExchange() {
    bindControl(platform::kIdOk, m_btnClose);
    bindControl(kClearButton, m_btnClear);
}

bool CBestResultsWindow::onInitDialog() {
    CBDialog::onInitDialog();
    ui::StartSoundCueIfOn(m_bSoundOn, handle(), ui::ResultsCueProc, ui::RESULTS_CUE_OPEN);
    for (int n = 1; n <= core::kResultRows; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        m_names[i] = CRegistryValue(m_store, resultNamePath(n)).m_text;
        m_sums[i] = CRegistryValue(m_store, resultSumPath(n)).m_text;
    }
    return true;
}

void CBestResultsWindow::onPaint(Canvas& canvas) {
    canvas.setFont(m_fontTable);
    canvas.setBackground(platform::Background::Transparent);
    // Read at every repaint: the entry the store names now.
    const int latest = LatestEntry(CRegistryValue(m_store, kLatestEntryPath).m_text);
    for (int n = 1; n <= core::kResultRows; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int y = kFirstRowY + kRowPitch * (n - 1);
        canvas.setTextColour(m_highlightLatest && n == latest ? kLatestColour : kEntryColour);
        // Each text keeps to its own cell, however long or odd the stored text is.
        canvas.setClip(Rect{kNameX, y, kNameRight, y + kRowPitch});
        canvas.textOut({kNameX, y}, m_names[i]);
        canvas.setClip(Rect{kSumX, y, kSumRight, y + kRowPitch});
        canvas.textOut({kSumX, y}, m_sums[i]);
    }
    canvas.clearClip();
    if (m_resultNotKept)
        drawNotKeptNotice(canvas);
}

void CBestResultsWindow::drawNotKeptNotice(Canvas& canvas) {
    canvas.setFont(m_fontNotice);
    canvas.setTextColour(kNoticeColour);
    using platform::TextFormat;
    canvas.drawText(kNoticeRect, kNotKeptText,
                    TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
}

bool CBestResultsWindow::onCommand(int id, int code) {
    if (id == platform::kIdOk) {
        ui::StartSoundCueIfOn(m_bSoundOn, handle(), ui::ResultsCueProc, ui::RESULTS_CUE_CLOSE);
        endDialog(platform::kIdOk);
        return true;
    }
    if (id == kClearButton) {
        OnClearTable();
        return true;
    }
    return CBDialog::onCommand(id, code);
}

void CBestResultsWindow::OnClearTable() {
    ui::StartSoundCueIfOn(m_bSoundOn, handle(), ui::ResultsCueProc, ui::RESULTS_CUE_CLEAR);
    if (m_confirm.doModal() != platform::kIdOk) {
        ui::StartSoundCueIfOn(m_bSoundOn, handle(), ui::ResultsCueProc, ui::RESULTS_CUE_CLOSE);
        return;
    }
    ui::StartSoundCueIfOn(m_bSoundOn, handle(), ui::ResultsCueProc, ui::RESULTS_CUE_CLEARED);
    // The twenty entry values only; the latest entry's number and the player's name stay.
    ClearResults(m_store);
    endDialog(platform::kIdOk);
}
