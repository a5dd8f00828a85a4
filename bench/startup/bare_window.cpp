// The least a Qt Widgets program of the same shape costs to start: the main window's size and a menu bar,
// and nothing of the program, so that measure.sh can tell Qt's share of the start-up from the program's.
// measure.sh gives it the size of the program's window as it came up (WIDTHxHEIGHT, menu bar included), so
// that both send an image of the same size; without one it takes the form's own area.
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
    window.setCentralWidget(central);
    // Plain parsing: a regular expression would add its own start-up cost to the yardstick.
    const QStringList size = QApplication::arguments().value(1).split(u'x');
    bool wide = false;
    bool high = false;
    const int width = size.value(0).toInt(&wide);
    const int height = size.value(1).toInt(&high);
    if (size.size() == 2 && wide && high)
        window.setFixedSize(width, height);
    else
        central->setFixedSize(485, 172);
    window.show();
    return QApplication::exec();
}
