/*
 * Sets up the application, installs a desktop platform, a reseeded clock generator and the data
 * files as shared services, then shows the login window. These are locals of main, so they outlive
 * exec.
 */
#include <QApplication>
#include <QDir>

#include "data/DataFiles.h"
#include "login/LoginWindow.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SingleInstance.h"
#include "ui/Application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    melvarin::setUpApplication();

    melvarin::DesktopPlatform desktop;
    melvarin::setPlatform(&desktop);
    melvarin::ClockRandom generator;
    generator.reseed();
    melvarin::setRandom(&generator);
    // The data files lie beside the program.
    melvarin::DataFiles files(QApplication::applicationDirPath());
    melvarin::setDataFiles(&files);

    melvarin::SingleInstance instance;
    melvarin::LoginWindow login;
    // A refused load ends the run with status 0 before any window appears.
    if (!login.load(instance)) return 0;
    login.show();
    return app.exec();
}
