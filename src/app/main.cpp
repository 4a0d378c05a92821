/*
 * Starts Qt, shows the main window and returns the event loop's exit code.
 */
#include "app/TruvaneForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velmora::TTruvaneForm form;
    form.show();
    return application.exec();
}
