/*
 * Starts the Qt application, sets its application and organisation names, and shows a 640x400
 * label window until it closes.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillon");
    QApplication::setOrganizationName("Morvane");
    QLabel label("Morvane Quillon");
    label.setWindowTitle("Morvane Quillon ");
    label.resize(640, 400);
    label.show();
    return app.exec();
}
