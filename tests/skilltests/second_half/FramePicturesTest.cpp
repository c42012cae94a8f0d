/*
 * Draws the protractor readings and triangle construction steps into transparent images and checks
 * that each is drawn on, yet not over most of it, and differs from its neighbour. Then seven
 * question frames are built hidden on a KindHarness window and fed one scripted run of draws in
 * list order; each must show itself when it generates, and the script must be used up. Last, the
 * angle frame is given one draw per question, and only the picture for that question may be
 * visible. Frames can be saved as images for a look.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "skilltests/frame/ShufflePool.h"
#include "skilltests/second_half/AngleQuestions.h"
#include "skilltests/second_half/DecimalFrames.h"
#include "skilltests/second_half/DrawingSteps.h"
#include "skilltests/second_half/GeometryPictures.h"
#include "skilltests/second_half/ScriptedDraws.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// The transparent fill leaves every pixel the painter skips at alpha 0, which inkShare counts as
// blank.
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

// Set MELVARIN_SHOTS to a folder to keep the frames as grabbed, for a look at them.
void keep(QWidget* frame, const QString& name) {
    // With the variable unset or empty nothing is saved, so a normal run writes no files.
    const QString folder = qEnvironmentVariable("MELVARIN_SHOTS");
    if (!folder.isEmpty()) frame->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace

TEST(FramePictures, EachProtractorReadingIsItsOwnDrawing) {
    QList<QImage> readings;
    for (int degrees : kProtractorReadings) {
        readings << render(QSize(340, 280), [degrees](QPainter& p, const QRectF& area) {
            paintAngleReading(p, area, degrees);
        });
        // A reading must cover more than a tenth and under seven tenths of its 340 by 280 picture.
        EXPECT_GT(inkShare(readings.last()), 0.1) << degrees;
        EXPECT_LT(inkShare(readings.last()), 0.7) << degrees;
    }
    // Only neighbouring readings are compared.
    EXPECT_NE(readings[0], readings[1]);
    EXPECT_NE(readings[1], readings[2]);
}

TEST(FramePictures, EachConstructionStepIsItsOwnDrawing) {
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

TEST(FramePictures, FramesShowTheirQuestions) {
    KindHarness w;
    w.top.resize(760, 580);
    w.top.show();
    // The angle frame is kept apart for the per-question check at the end.
    auto* angle = new AngleMeasureFrame(&w.top);
    const QList<QuestionFrame*> frames = {
        angle,
        new DrawingStepsFrame(&w.top),
        new DecimalFromWordsFrame(&w.top),
        new DecimalPlaceValueFrame(&w.top),
        new OrderNumbersFrame(&w.top),
        new RoundNumbersFrame(&w.top),
        new SumAndDifferenceFrame(&w.top),
    };
    // All frames start hidden, so a visible frame after generate shows that generate showed it.
    for (QuestionFrame* frame : frames) frame->hide();
    w.random.queue({0.1, 0.5, 0.35});
    w.random.queue({0.6, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    w.random.queue({0.75, 0.125, kTopDraw, 0.0});
    queueShuffleBringing(w.random, 100, 9999, 0, 2500);
    queueShuffleBringing(w.random, 100, 9999, 1, 150);
    w.random.queue({0.5, 0.0335, 0.3246, 0.318});
    for (QuestionFrame* frame : frames) {
        frame->generate(w.context);
        EXPECT_TRUE(frame->isVisible()) << frame->objectName().toStdString();
        keep(frame, frame->objectName());
        frame->hide();
    }
    // No draw left over shows the frames together took exactly the scripted run.
    EXPECT_EQ(w.random.remaining(), 0u);

    // Each question of the angle shows one picture.
    for (int k = 0; k < 3; ++k) {
        // The draws 0.1, 0.433 and 0.767 lie one in each third, and question k must show only
        // picture zi_k.
        w.random.queue(k / 3.0 + 0.1);
        angle->generate(w.context);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(angle->findChild<QWidget*>(QStringLiteral("zi_%1").arg(i))->isVisible(),
                      i == k);
        keep(angle, QStringLiteral("f5_%1").arg(kProtractorReadings[k]));
    }
}
