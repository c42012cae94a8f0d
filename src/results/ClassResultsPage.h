#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <span>
#include <vector>

#include "data/ClassSlots.h"

namespace melvarin {

// What the class results page shows: the class's pupils (the first `rows` slots) by the
// skill indexes 0 to lastColumn.
struct ClassResultsPageContent {
    int grade = 0;
    int cls = 0;
    int rows = 0;
    const ClassSlots* tables = nullptr;
    std::span<const QString> skillTexts;  // indexed by skill index; missing entries are empty
    int lastColumn = 0;
};

// The page's bytes: Windows-1256 text, ending with CR LF. Names and skill wordings are
// HTML-escaped.
QByteArray classResultsPage(const ClassResultsPageContent& content);

// A picture saved beside the page, unless a file of that name is already there.
struct PagePicture {
    QString fileName;
    QPixmap picture;
};

// Writes the page as "<grade><class>.html" in the folder "re" of the data folder, creating the
// folder and the missing pictures first. Returns the page's path, or an empty text when the folder,
// a picture or the page could not be written.
QString writeClassResultsPage(const QString& dataFolder, const ClassResultsPageContent& content,
                              const std::vector<PagePicture>& pictures);

}  // namespace melvarin
