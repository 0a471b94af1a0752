#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

// The how-to-play picture book of the menu "Tutorial": one page at a time, browsed within
// the first and the last page.
class Tutorial : public Behaviour {
public:
    std::vector<std::string> sprites;
    Ref<SpriteRenderer> image;
    // Each page's words, when the book has them: a heading and a line under the picture.
    std::vector<std::string> headings;
    std::vector<std::string> captions;
    Ref<TextLabel> heading;
    Ref<TextLabel> caption;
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
