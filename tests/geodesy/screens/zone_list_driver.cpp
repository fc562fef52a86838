/*
 * Drives combo boxes through their popups and keys, as a user would, so each screen's own change
 * handlers run. Choosing by text looks the item up and chooses by index; typeInto overtypes an
 * editable box's text; itemsOf lists the item texts in order.
 */
#include "tests/geodesy/screens/zone_list_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

void choose(QComboBox* list, int index)
{
    list->setFocus(Qt::MouseFocusReason);
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Delivers the events queued by Return before the caller checks their effect.
    QApplication::processEvents();
}

void choose(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << "no item " << text;
    choose(list, index);
}

void typeInto(QComboBox* list, const QString& text)
{
    list->setFocus(Qt::MouseFocusReason);
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
}

QStringList itemsOf(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}
