// The entries a list's drop-down shows cut, found as the user finds them: the drop-down of each
// list of a window opened on the screen, every entry's room in it against the room its drawing
// asks for, and the drop-down closed again.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

// The entries of `elenco` its open drop-down cuts, each with the pixels it lacks.
inline std::vector<std::string> VociTagliateDi(QComboBox& elenco)
{
    std::vector<std::string> tagliate;
    QAbstractItemView& vista = *elenco.view();
    elenco.showPopup();
    if (!QTest::qWaitFor([&vista] { return vista.isVisible(); }, 5000))
        return {"the drop-down of " + elenco.objectName().toStdString() + " did not open"};
    for (int r = 0; r < elenco.count(); ++r) {
        const QModelIndex voce = elenco.model()->index(r, elenco.modelColumn(), elenco.rootModelIndex());
        const int manca = vista.sizeHintForIndex(voce).width() - vista.viewport()->width();
        if (manca > 0)
            tagliate.push_back("list " + elenco.objectName().toStdString() + " (" +
                               elenco.toolTip().toStdString() + "): \"" + elenco.itemText(r).toStdString() +
                               "\" lacks " + std::to_string(manca) + " px in its drop-down");
    }
    elenco.hidePopup();
    if (!QTest::qWaitFor([&vista] { return !vista.isVisible(); }, 5000))
        tagliate.push_back("the drop-down of " + elenco.objectName().toStdString() + " did not close");
    return tagliate;
}

// The entries cut in the drop-downs of the lists of `finestra` the user can open now.
inline std::vector<std::string> VociTagliate(QWidget& finestra)
{
    std::vector<std::string> tagliate;
    for (QComboBox* elenco : finestra.findChildren<QComboBox*>())
        if (elenco->window() == &finestra && elenco->isVisibleTo(&finestra) && elenco->isEnabled() &&
            elenco->count() > 0)
            for (std::string& voce : VociTagliateDi(*elenco))
                tagliate.push_back(std::move(voce));
    return tagliate;
}
