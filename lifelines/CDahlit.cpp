#include "lifelines/CDahlit.h"

#include "ui/SoundCues.h"

CDahlit::CDahlit() : Dialog(kTemplate) {}

void CDahlit::doDataExchange() {
    bindControl(kChartControl, m_graph);
}

void CDahlit::onLButtonDown(platform::Point /*client*/) {
    ui::StartSoundCueIfOn(m_bSoundOn, handle(), ui::AudienceCloseCueProc, 0);
    onOk();
}
