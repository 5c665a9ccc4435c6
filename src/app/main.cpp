#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Zendrix 14.0"));
    fenster.resize(1024, 768);
    fenster.show();
    return app.exec();
}
