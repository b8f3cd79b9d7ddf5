// The toolkit's own start-up, for comparison with the window's: a plain text box showing a file,
// titled by the file's name as the window is. bench/windows-startup.sh times it natively and
// under Wine beside tessary.
//   bare_window FILE
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString path = QApplication::arguments().value(1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QPlainTextEdit text;
    text.setPlainText(QString::fromLatin1(file.readAll()));
    text.setWindowTitle("bare window: " + QFileInfo(path).fileName());
    text.resize(1000, 700);
    text.show();
    return QApplication::exec();
}
