#pragma once

#include "platform/Store.h"
#include "platform/draw/Colour.h"
#include "platform/draw/Font.h"
#include "platform/window/Dialog.h"
#include "platform/window/Edit.h"
#include "ui/CxSkinButton.h"

#include <string>

// The player-name dialog: a plain blue window asking for the player's name, offering the name
// stored last. Confirming a non-empty name stores it as PlayerName and closes with kIdOk;
// Escape closes with kIdCancel and stores nothing.
//
// The caller may set m_bSoundOn with its other sound copies; it calls doModal() until it
// returns kIdOk and then finds the confirmed name in m_strName.
class CName : public platform::Dialog {
public:
    static constexpr int kNameField = 1011;
    static constexpr int kConfirmButton = 1009;
    // In UTF-16 units, as typed; a longer stored name is still shown whole.
    static constexpr int kNameLimit = 13;

    explicit CName(platform::Store& store);

protected:
    void doDataExchange() override;
    bool onInitDialog() override;
    void onPaint(platform::Canvas& canvas) override;
    bool onCommand(int id, int code) override;

private:
    void OnConfirm();

public:
    platform::Font m_fontPrompt;
    platform::Font m_fontHint;
    platform::Colour m_brushBackground = platform::rgb(0, 124, 195);
    platform::Edit m_editName;
    CxSkinButton m_btnConfirm;
    // The name confirmed at the last opening that ended with kIdOk.
    std::u16string m_strName;
    // The window's copy of the sound switch, kept with the other windows' copies.
    bool m_bSoundOn = true;

private:
    platform::Store& m_store;
};
