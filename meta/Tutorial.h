#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"

namespace tessera {

// The how-to-play picture book of the menu "Tutorial": one page at a time, browsed within
// the first and the last page.
class Tutorial : public Behaviour {
public:
    std::vector<std::string> sprites;
    Ref<SpriteRenderer> image;
    // The page shown, from 0.
    int i = 0;

    void Next();
    void Back();

protected:
    void OnEnable() override;

private:
    void ShowPage() const;
};

}  // namespace tessera
