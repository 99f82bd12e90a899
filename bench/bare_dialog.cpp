// The yardstick for start-up: a bare Qt program that shows one empty dialog and ends as soon as
// it is shown, the way "marshfield --quit-when-shown" does with its main window. With --label
// the dialog holds one line of text, which costs what loading the fonts costs.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <ctime>

namespace {

class Dialog : public QDialog {
protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown-at-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Dialog dialog;
    if (app.arguments().contains(QStringLiteral("--label")))
        (new QVBoxLayout(&dialog))->addWidget(new QLabel(QStringLiteral("Marshfield"), &dialog));
    dialog.exec();
    return 0;
}
