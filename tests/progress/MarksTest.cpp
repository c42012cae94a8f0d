/*
 * Tests that the correct, wrong and untried marks are drawn at the asked square size with clear
 * corners and their colours. Colour is measured by sorting opaque pixels into rough RGB bands.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "ui/Marks.h"

using namespace melvarin;

namespace {

enum class Hue { Green, Red, Blue, White };

// A colour can fall in none of the bands, so the shares of all hues need not add up to one.
bool isHue(QColor c, Hue hue) {
    const int r = c.red(), g = c.green(), b = c.blue();
    switch (hue) {
        case Hue::Green:
            return g > 100 && r < 60 && b < 90;
        case Hue::Red:
            return r > 150 && g < 60 && b < 60;
        case Hue::Blue:
            return b > 150 && r < 60 && g < 120;
        case Hue::White:
            return r > 230 && g > 230 && b > 230;
    }
    return false;
}

// Share of the opaque pixels that have the hue.
double share(const QImage& image, Hue hue) {
    int opaque = 0, matching = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels with alpha below 250, such as soft edges and clear corners, are left out of
            // both counts.
            if (c.alpha() < 250) continue;
            ++opaque;
            if (isHue(c, hue)) ++matching;
        }
    // An image with no opaque pixel gives a share of 0.
    return opaque ? double(matching) / opaque : 0.0;
}

}  // namespace

TEST(Marks, EachMarkIsDrawnInItsColoursAtTheAskedSize) {
    struct Row {
        const char* name;
        std::function<QPixmap(int)> draw;
        Hue main;
        double mainShare;
        bool whiteInside;
    };
    const Row rows[] = {
        {"a green tick", correctMark, Hue::Green, 0.8, false},
        {"a white cross on a red disc", wrongMark, Hue::Red, 0.6, true},
        {"a blue question mark", untriedMark, Hue::Blue, 0.8, false},
    };
    for (const Row& row : rows) {
        for (int size : {24, 32}) {
            const QImage image = row.draw(size).toImage();
            ASSERT_EQ(image.size(), QSize(size, size)) << row.name;
            EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << row.name << ": the corners stay clear";
            EXPECT_GE(share(image, row.main), row.mainShare) << row.name << " at " << size;
            // More than 5% white is expected only for the wrong mark's cross.
            EXPECT_EQ(share(image, Hue::White) > 0.05, row.whiteInside)
                << row.name << " at " << size;
        }
    }
    EXPECT_NE(correctMark(24).toImage(), wrongMark(24).toImage());
}
