#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "skilltests/second_half/AngleQuestions.h"
#include "skilltests/second_half/GeometryPictures.h"

using namespace melvarin;

namespace {

template <typename Paint>
QImage render(QSize size, Paint paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(image.rect()));
    return image;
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
