#include "Catalogue.h"

namespace artgen {

Catalogue::Catalogue() {
    addMainWindowArt(*this);
    addDialogArt(*this);
    addFriendArt(*this);
    addAboutArt(*this);
}

const Picture* Catalogue::find(int number) const {
    for (const Picture& picture : m_pictures) {
        if (picture.number == number)
            return &picture;
    }
    return nullptr;
}

} // namespace artgen
