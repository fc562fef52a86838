#include "road/screens/element_result_window.h"

#include "core/screens/fixed_font.h"

#include <QFontMetrics>
#include <QPushButton>

void ElementResultWindow::setResults(std::initializer_list<QWidget*> results, QPushButton* cmdCAN)
{
    setBehaviour({}, results);
    // The rows of value boxes stand close, as in a table: each box just tall
    // enough for its line of text inside its frame.
    const int rowHeight = QFontMetrics(fixedFont()).height() + 4;
    for (QWidget* result : results)
        result->setFixedHeight(rowHeight);
    connect(cmdCAN, &QPushButton::clicked, this, &ElementResultWindow::cmdCAN_Click);
    setFirstField(cmdCAN);
}

void ElementResultWindow::cmdCAN_Click()
{
    closeScreen();
    emit cancelled();
}
