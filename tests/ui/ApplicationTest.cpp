#include <gtest/gtest.h>

#include <QGuiApplication>

#include "ui/Application.h"

using namespace melvarin;

// The toolkit appends " — " and the application's display name to every title bar once a
// display name is set, so that "صف خامس" would read "صف خامس — Melvarin". A display name that
// was never set follows the application's name: changing the name shows whether one was set.
TEST(Application, TitleBarsShowTheCaptionsAlone) {
    setUpApplication();
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), name);
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString displayed = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(displayed, QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}
