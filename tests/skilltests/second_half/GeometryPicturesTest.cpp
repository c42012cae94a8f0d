#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "skilltests/second_half/AngleQuestions.h"
#include "skilltests/second_half/GeometryPictures.h"

using namespace melvarin;

namespace {

// The picture drawn into `size`; with a `scale`, drawn that much larger by a scaled painter
// and brought back to `size`, as a copy for a larger screen or for paper would be.
template <typename Paint>
QImage render(QSize size, Paint paint, int scale = 1) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return scale == 1 ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The share of a picture's pixels that are drawn on: a blank picture has none, and a
// drawing that ran over everything has nearly all.
double inkShare(const QImage& image) {
    qsizetype ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++ink;
    return double(ink) / (image.width() * image.height());
}

// The share of pixels drawn on in one picture and not in the other.
double differingShare(const QImage& a, const QImage& b) {
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((qAlpha(a.pixel(x, y)) > 128) != (qAlpha(b.pixel(x, y)) > 128)) ++differing;
    return double(differing) / (a.width() * a.height());
}

}  // namespace

TEST(GeometryPictures, EachProtractorReadingIsItsOwnDrawing) {
    QList<QImage> readings;
    for (int degrees : kProtractorReadings) {
        readings << render(QSize(340, 280), [degrees](QPainter& p, const QRectF& area) {
            paintAngleReading(p, area, degrees);
        });
        EXPECT_GT(inkShare(readings.last()), 0.1) << degrees;
        EXPECT_LT(inkShare(readings.last()), 0.7) << degrees;
    }
    EXPECT_NE(readings[0], readings[1]);
    EXPECT_NE(readings[1], readings[2]);
}

TEST(GeometryPictures, EachConstructionStepIsItsOwnDrawing) {
    QList<QImage> steps;
    for (int step = 1; step <= 5; ++step) {
        steps << render(QSize(240, 220), [step](QPainter& p, const QRectF& area) {
            paintTriangleStep(p, area, step);
        });
        EXPECT_GT(inkShare(steps.last()), 0.02) << step;
        EXPECT_LT(inkShare(steps.last()), 0.6) << step;
    }
    for (int i = 1; i < 5; ++i) EXPECT_NE(steps[i - 1], steps[i]) << i;
}

// Drawn by a painter that is already scaled, each picture is the same drawing, only finer:
// a ruler stays on its side of the line it lies along.
TEST(GeometryPictures, ALargerCopyIsTheSameDrawing) {
    for (int step = 1; step <= 5; ++step) {
        const auto paint = [step](QPainter& p, const QRectF& area) {
            paintTriangleStep(p, area, step);
        };
        EXPECT_LT(differingShare(render(QSize(240, 220), paint), render(QSize(240, 220), paint, 2)),
                  0.01)
            << "step " << step;
    }
    for (int degrees : kProtractorReadings) {
        const auto paint = [degrees](QPainter& p, const QRectF& area) {
            paintAngleReading(p, area, degrees);
        };
        EXPECT_LT(differingShare(render(QSize(340, 280), paint), render(QSize(340, 280), paint, 2)),
                  0.01)
            << degrees;
    }
}
