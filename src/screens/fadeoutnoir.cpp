#include "screens/fadeoutnoir.hpp"

#include "runtime/draw.hpp"

namespace screens {

// The frame after the cover has cleared it goes, so a fully clear frame is drawn once.
void fadeoutnoir::on_step() {
    if (image_alpha <= 0) {
        remove();
        return;
    }
    image_alpha -= 0.03;
}

void fadeoutnoir::on_overlay_end(rt::canvas& c) {
    c.set_colour(rt::c_black);
    c.set_alpha(image_alpha);
    c.rect(-5, -5, 1285, 725);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
}

}  // namespace screens
