// A bare Qt dialog with one list and five buttons: the yardstick for the wizard's memory.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QTableWidget(5, 3));
    auto* buttons = new QHBoxLayout;
    for (const char* text : {"Configure", "Details", "Refresh", "Help", "Exit"})
        buttons->addWidget(new QPushButton(text));
    layout->addLayout(buttons);
    dialog.show();
    QTimer::singleShot(3000, &dialog, &QDialog::accept);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
