/*
 * Offers the "SaveGame" operation, which passes the request to LoginHandler's cloud save.
 */
#include "account/Save.h"

#include "account/LoginHandler.h"

namespace tessera {

void Save::Awake() {
    RegisterOperation("SaveGame", [this] { SaveGame(); });
}

void Save::SaveGame() {
    if (LoginHandler::Instance) LoginHandler::Instance->CloudSave();
}

}  // namespace tessera
