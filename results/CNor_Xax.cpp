#include "results/CNor_Xax.h"

#include "platform/window/Messages.h"

CNor_Xax::CNor_Xax() : CBDialog(184) {
    LoadBackground(188);
    m_nBackgroundMode = kBackgroundTile;
}

void CNor_Xax::doDataExchange() {
    bindControl(platform::kIdOk, m_btnYes);
    bindControl(platform::kIdCancel, m_btnNo);
}

bool CNor_Xax::onInitDialog() {
    CBDialog::onInitDialog();
    // Given anew at every showing, once the buttons have windows: the masks give them their
    // banner outline and size.
    m_btnYes.SetSkinBitmaps(203, 205, 0, 0, 204);
    m_btnNo.SetSkinBitmaps(202, 206, 0, 0, 204);
    return true;
}
