#include "notices/NoticePrintouts.h"

#include <algorithm>

#include "data/TextUtil.h"
#include "notices/WeakList.h"
#include "platform/PrintSurface.h"

namespace melvarin {

namespace {

const QString kFont = QStringLiteral("Arabic Transparent");
constexpr int kFontSize = 12;
constexpr int kTableRight = 11000;  // every horizontal rule runs from x 0 to here
// A text needs this much below its top to print whole.
constexpr int kLineHeight = 300;

// The letterhead both printouts share (x, y, text).
struct PlacedText {
    int x, y;
    const char* text;  // UTF-8
};
constexpr PlacedText kKingdom = {500, 100, "المملكه العربيه السعوديه"};
constexpr PlacedText kAuthority = {500, 300, "ادارة تعليم Velsund"};
constexpr PlacedText kSchool = {500, 500, "مدرسة Ardelmo"};

void place(PrintSurface& out, const PlacedText& t) {
    out.text(t.x, t.y, QString::fromUtf8(t.text));
}

// Right to left, "Arabic Transparent" at 12; the first set-up of a job sets the size twice.
void setUp(PrintSurface& out, bool sizeAgain) {
    out.setRightToLeft(true);
    out.setFontSize(kFontSize);
    out.setFontName(kFont);
    if (sizeAgain) out.setFontSize(kFontSize);
}

// The weak-skills column: from its text at x 6500 to the rule at 10000, a little kept clear.
constexpr int kSkillsX = 6500;
constexpr int kSkillsWidth = 10000 - kSkillsX - 100;

void printPageHeader(PrintSurface& out, int page) {
    setUp(out, false);
    const int y0 = page == 1 ? 1100 : 500;
    out.text(8000, y0 - 500, QStringLiteral("رقم الصفحه : "));
    out.text(9500, y0 - 500, QString::number(page));
    out.line(0, y0 - 250, kTableRight, y0 - 250);
    out.text(500, y0, QStringLiteral("الرقم"));
    out.text(2000, y0, QStringLiteral("الاسم"));
    out.text(5500, y0, QStringLiteral("ارقام المهارات اللتي لم تتقن"));
}

// The closing lines of a letter: the recommendation and the web address, then the signatures.
const QString kAdvice =
    QStringLiteral("ولرفع مستوى ابنكم ننصح باستخدام برنامج Melvarin على الموقع");
constexpr int kWebX = 7000;
constexpr int kLineStep = 400;  // from the recommendation down to the signatures
// Kept clear between the end of the recommendation and a web address moved towards it.
constexpr int kWebGap = 200;

// A piece of the web address, `below` lines under the recommendation's line.
struct AddressPiece {
    int x;
    int below;
    QString text;
};

bool isAddressBreak(QChar c) {
    return QStringLiteral("/.?&=-").contains(c);
}

// The longest start of `text` that prints within `width`, broken after a '/', '.', '?', '&', '='
// or '-' where one stands inside it, else after the last character that fits; never empty.
// The rest never starts with one of those characters (a reader would take a line starting "?"
// or "/" for a new address): of two together the line takes both, and a cut at the width moves
// back before them. Only an address that is nothing but such characters for a whole line is
// cut where it must.
QString fittingStart(const QString& text, int width, const PrintSurface& out) {
    qsizetype end = 1;
    while (end < text.size() && out.leftToRightTextWidth(text.left(end + 1)) <= width) ++end;
    if (end == text.size()) return text;
    const auto restStartsWell = [&text](qsizetype i) { return !isAddressBreak(text[i]); };
    for (qsizetype i = end; i > 1; --i)
        if (isAddressBreak(text[i - 1]) && restStartsWell(i)) return text.left(i);
    for (qsizetype i = end; i > 1; --i)
        if (restStartsWell(i)) return text.left(i);
    return text.left(end);
}

// Where the web address prints, whole and on the paper: at x 7000 on the recommendation's line
// when it fits there; a longer one starts further right, as far as the recommendation leaves
// room; one too long for that goes on lines of its own below, broken where it must.
std::vector<AddressPiece> placeWebAddress(const PrintSurface& out, const QString& web) {
    const int page = out.pageWidth();
    const int width = out.leftToRightTextWidth(web);
    if (kWebX + width <= page) return {{kWebX, 0, web}};
    if (page - width >= 500 + out.textWidth(kAdvice) + kWebGap) return {{page - width, 0, web}};
    std::vector<AddressPiece> pieces;
    for (QString rest = web; !rest.isEmpty();) {
        const QString piece = fittingStart(rest, page - 500, out);
        pieces.push_back({500, int(pieces.size()) + 1, piece});
        rest = rest.mid(piece.size());
    }
    return pieces;
}

}  // namespace

QString fitWeakSkills(const QString& text, int width,
                      const std::function<int(const QString&)>& widthOf) {
    if (widthOf(text) <= width) return text;
    const QString ellipsis = QStringLiteral(" …");
    // Cut only where a number ends: before a separator, never inside a number.
    const QString separator = QStringLiteral(" ـ");
    QString best = QStringLiteral("…");
    for (qsizetype end = text.indexOf(separator); end > 0; end = text.indexOf(separator, end + 1)) {
        const QString cut = text.left(end) + ellipsis;
        if (widthOf(cut) > width) break;
        best = cut;
    }
    return best;
}

std::vector<WeakListRow> selectedRows(const WeakList& list, int count) {
    std::vector<WeakListRow> rows;
    for (int e = 0; e < count && e < WeakList::Entries; ++e) {
        if (!list.holdsPupil(e)) break;
        if (list.selected[e] == 1) rows.push_back({trimSpaces(list.nameOf(e)), list.weakSkills[e]});
    }
    return rows;
}

bool printWeakPupilList(PrintSurface& out, const WeakListHeading& heading,
                        const std::vector<WeakListRow>& rowsToPrint) {
    setUp(out, true);
    place(out, kKingdom);
    out.text(4000, 100, QStringLiteral("بيان باسماء الطلاب الضعاف بمادة الQorvane "));
    out.text(10000, 100,
             trimSpaces(heading.grade) + QStringLiteral(" / ") + trimSpaces(heading.cls));
    out.text(3000, 500,
             QStringLiteral(" المهارات من ") + trimSpaces(heading.firstSkill) +
                 QStringLiteral(" الى ") + trimSpaces(heading.lastSkill));
    place(out, kAuthority);
    place(out, kSchool);

    int page = 0, rows = 0, limit = 34, running = 0;
    const auto widthOf = [&out](const QString& t) { return out.textWidth(t); };
    for (const WeakListRow& row : rowsToPrint) {
        if (rows == 0) {
            // The page break waits for a row to print, so a list that fills its last page
            // exactly ends without an empty page.
            if (page > 0) out.newPage();
            printPageHeader(out, ++page);
        }
        const int offset = limit == 34 ? 600 : 0;
        ++rows;
        ++running;
        const int y = 500 + 400 * rows + offset;
        out.text(500, y, QString::number(running));
        out.text(1500, y, row.name);
        out.text(kSkillsX, y, fitWeakSkills(row.skills, kSkillsWidth, widthOf));
        for (int x : {kTableRight, 10000, 6300, 0}) out.line(x, 300 + offset, x, y + 300);
        out.line(0, 800 + offset, kTableRight, 800 + offset);
        out.line(0, y + 300, kTableRight, y + 300);
        if (rows >= limit) {
            limit = 37;
            rows = 0;
        }
    }
    return out.endJob();
}

bool printGuardianLetter(PrintSurface& out, const WeakList& list, int e,
                         const std::array<QString, kSkillSlots + 1>& skillTexts,
                         const QString& webAddress) {
    setUp(out, true);
    place(out, kKingdom);
    out.text(4000, 100, QStringLiteral("بسم الله الرحمن الرحيم "));
    place(out, kAuthority);
    place(out, kSchool);
    out.text(500, 1300, QStringLiteral("المكرم ولي امر الطالب "));
    out.text(4000, 1300, trimSpaces(list.nameOf(e)));
    out.text(500, 2000, QStringLiteral("السلام عليكم ورحمة الله وبركاته "));
    out.text(500, 2800,
             QStringLiteral("يؤسفنا ان نشعركم باخفاق ابنكم ببعض المهارات في مادة الQorvane وهي "));

    // A line that would pass the foot of the page goes to the top of a new one.
    const int foot = out.pageHeight();
    const auto nextLine = [&](int y) {
        if (y + kLineHeight <= foot) return y;
        out.newPage();
        return 500;
    };
    int j = 0;
    int y = 3500;
    const int last = std::min(list.lastSkill, kSkillSlots - 1);
    for (int k = std::max(list.firstSkill, 0); k <= last; ++k) {
        if (list.mastered(e, k)) continue;
        ++j;
        y = nextLine(y + 500);
        out.text(500, y, QString::number(j));
        out.text(1200, y, trimSpaces(skillTexts[k + 1]));
    }
    y += 1000;
    const std::vector<AddressPiece> address = placeWebAddress(out, webAddress);
    const int signatures = kLineStep * (address.back().below + 1);
    // The recommendation, the web address and the signature lines stay together on one page.
    if (y + signatures + kLineHeight > foot) {
        out.newPage();
        y = 500;
    }
    out.text(500, y, kAdvice);
    for (const AddressPiece& piece : address)
        out.leftToRightText(piece.x, y + kLineStep * piece.below, piece.text);
    out.text(500, y + signatures, QStringLiteral("مدرس الماده : Corbanet"));
    out.text(kWebX, y + signatures, QStringLiteral("المرشد الطلابي : Halvistor"));
    return out.endJob();
}

}  // namespace melvarin
