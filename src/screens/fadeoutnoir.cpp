#include "screens/fadeoutnoir.hpp"

#include "runtime/draw.hpp"
#include "screens/fades.hpp"

namespace screens {

// The frame after the cover has cleared it goes, so a fully clear frame is drawn once.
void fadeoutnoir::on_step() {
    if (image_alpha <= 0) {
        remove();
        return;
    }
    image_alpha -= 0.03;
}

void fadeoutnoir::on_overlay_end(rt::canvas& c) { draw_black_cover(c, image_alpha); }

}  // namespace screens
