#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "ProgressFixtures.h"
#include "data/TextUtil.h"
#include "progress/ProgressWindows.h"

using namespace melvarin;
using namespace melvarin::testing;

namespace {

// Wordings of a grade-3 skills catalog as teachers write them: short and long, with digits,
// brackets and Arabic commas, words run together, and one that fills its 100 characters.
const QStringList& gradeThreeWordings() {
    static const QStringList wordings = {
        QStringLiteral("قراءة الأعداد ضمن 9999 وكتابتها بالأرقام والحروف"),
        QStringLiteral("تحديد القيمة المكانية لرقم في عدد من أربعة أرقام"),
        QStringLiteral("مقارنة الأعداد ضمن 9999 وترتيبها تصاعديا وتنازليا"),
        QStringLiteral("تقريب الأعداد إلى أقرب عشرة وإلى أقرب مئة"),
        QStringLiteral("جمع عددين كل منهما من ثلاثة أرقام مع إعادة التجميع"),
        QStringLiteral("طرح عددين كل منهما من ثلاثة أرقام مع إعادة التجميع"),
        QStringLiteral("جمع الأعداد ذهنيا"),
        QStringLiteral("تقدير ناتج الجمع والطرح"),
        QStringLiteral("حل مسائل لفظية على الجمع والطرح"),
        QStringLiteral("حقائق الضرب والقسمة للأعداد من 6 إلى 9"),
        QStringLiteral("ضرب عدد من رقمين في عدد من رقم واحد مع إعادة التجميع"),
        QStringLiteral("قسمة عدد من رقمين على عدد من رقم واحد بدون باق"),
        QStringLiteral("العلاقة بين الضرب والقسمة"),
        QStringLiteral("خصائص الضرب: التبديل والتجميع والعنصر المحايد"),
        QStringLiteral("الكسور: قراءتها وكتابتها ومقارنتها"),
        QStringLiteral("الكسور المتكافئة"),
        QStringLiteral("قراءة الساعة إلى أقرب دقيقة وحساب الزمن المنقضي"),
        QStringLiteral("القياس بالسنتيمتر والمتر والكيلومتر"),
        QStringLiteral("السعة: اللتر والمليلتر"),
        QStringLiteral("الكتلة: الجرام والكيلوجرام"),
        QStringLiteral("المحيط والمساحة"),
        QStringLiteral("الأشكال الهندسية المستوية والمجسمات وخصائصها"),
        QStringLiteral("التماثل والانعكاس"),
        QStringLiteral("تمثيل البيانات بالأعمدة والصور وقراءتها"),
        QStringLiteral("الأنماط العددية والهندسية"),
        QStringLiteral("النقود: الريال والهللة"),
        QStringLiteral("الأعدادالزوجيةوالفردية"),
        QStringLiteral("جدول الضرب (6،7،8،9)"),
        QStringLiteral("المضاعفات والقواسم"),
        QStringLiteral("إيجاد ناتج قسمة عدد من ثلاثة أرقام على عدد من رقم واحد مع وجود باق "
                       "والتحقق من صحة الناتج"),
        fullWording(),
    };
    return wordings;
}

// A catalog of 40 skills: the wordings above, from the first again once they run out.
QStringList catalog() {
    QStringList texts;
    for (int n = 0; n < 40; ++n)
        texts.append(gradeThreeWordings()[n % gradeThreeWordings().size()]);
    return texts;
}

// A cell as drawn, told apart into its ground and the ink of its text.
struct DrawnCell {
    QImage image;
    QColor ground;
    QRect inside;  // within the border

    explicit DrawnCell(QLabel* cell)
        : image(cell->grab().toImage()),
          ground(cell->palette().color(QPalette::Window)),
          inside(cell->contentsRect()) {}

    bool inked(int x, int y) const {
        const QColor c = image.pixelColor(x, y);
        return std::max({std::abs(c.red() - ground.red()), std::abs(c.green() - ground.green()),
                         std::abs(c.blue() - ground.blue())}) > 48;
    }
    // Whether any ink stands on the outermost ring of pixels inside the border: a letter there
    // touches the border, or was cut at it.
    bool inkOnTheEdge() const {
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (inked(x, inside.top()) || inked(x, inside.bottom())) return true;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (inked(inside.left(), y) || inked(inside.right(), y)) return true;
        return false;
    }
    bool anyInk() const {
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (inked(x, y)) return true;
        return false;
    }
};

}  // namespace

// Every cell of the level and mastery windows that holds a skill wording shows the whole of it,
// every letter clear of the cell's border: the first letter, at the right, included.
TEST(WordingCells, EveryLevelAndMasteryCellShowsItsWordingWhole) {
    struct Copy {
        const char* window;
        int grade;
        bool level;      // a level window (cells m) or a mastery window (cells ml)
        int firstSkill;  // the catalog record of the first cell, from 0
        int cells;       // cells that hold a wording
    };
    const Copy copies[] = {
        {"Form38", 3, true, 0, 40},   {"Form34", 2, true, 0, 40},  {"Form13", 4, true, 0, 40},
        {"Form14", 5, true, 0, 40},   {"Form27", 6, true, 0, 40},  {"Form17", 5, false, 0, 17},
        {"Form28", 6, false, 0, 17},  {"Form18", 4, false, 0, 18}, {"Form22", 5, false, 17, 18},
        {"Form20", 4, false, 18, 18},
    };
    TestEnvironment env;
    for (int grade = 2; grade <= 6; ++grade) env.addSkills(grade, catalog());
    for (const Copy& c : copies) {
        const QString name = QString::fromLatin1(c.window);
        const std::unique_ptr<QDialog> w =
            c.level ? makePupilLevelWindow(name, QString::number(c.grade), "1", "1", 1)
                    : makeClassMasteryWindow(name);
        ASSERT_NE(w, nullptr) << c.window;
        w->show();
        keepScreenshot(w.get(), name + QStringLiteral("-wordings.png"));
        for (int i = 0; i < c.cells; ++i) {
            QLabel* cell = child(w.get(), arrayName(c.level ? "m" : "ml", i));
            const QString wording = catalog()[c.firstSkill + i];
            const std::string where = name.toStdString() + " cell " + std::to_string(i);
            EXPECT_EQ(trimSpaces(cell->text()), wording) << where;
            // The room the label lays its text out in holds the whole wrapped wording, so
            // nothing of it is cut off.
            const int margin = cell->margin();
            const QRect room = cell->contentsRect().adjusted(margin, margin, -margin, -margin);
            const QRect needed =
                QFontMetrics(cell->font())
                    .boundingRect(room, int(Qt::AlignCenter | Qt::TextWordWrap), cell->text());
            EXPECT_TRUE(room.contains(needed)) << where;
            // Drawn, the letters keep clear of the border.
            const DrawnCell drawn(cell);
            EXPECT_TRUE(drawn.anyInk()) << where;
            EXPECT_FALSE(drawn.inkOnTheEdge()) << where;
            // A wording of up to 40 characters needs no smaller size than the cell's own.
            const double size = cell->font().pointSizeF();
            EXPECT_GE(size, wording.size() <= 40 ? 7.0 : 5.0) << where;
            EXPECT_LE(size, 7.0) << where;
        }
    }
}
