// The least a Qt Widgets program of the same shape costs to start: the main window's size and a menu bar,
// and nothing of the program, so that measure.sh can tell Qt's share of the start-up from the program's.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);

    auto* central = new QWidget(&window);
    central->setFixedSize(485, 172);
    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
