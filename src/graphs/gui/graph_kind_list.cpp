/*
 * Builds the hidden, fixed-size list of every graph kind name in GraphKindNames order, then the
 * two dialog rows, so any row below GraphKindCount is the graph kind itself.
 */
#include "graphs/gui/graph_kind_list.h"

#include <QListWidget>
#include <QScrollBar>

#include "graphs/graph_kinds.h"

namespace vesk {

QListWidget* NewGraphKindList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName("lstGraphs");
    for (const std::string& name : GraphKindNames) list->addItem(QString::fromStdString(name));
    list->addItem("Design Map...");
    list->addItem("Uncertainty...");
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8);
    // The height assumes each row is as tall as row 0.
    list->setFixedHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth() + 4);
    list->hide();
    return list;
}

}  // namespace vesk
