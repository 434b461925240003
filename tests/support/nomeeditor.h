// Typing in the material editor's window as a user does.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// The material's name typed over the prompt of the editor's list "CmbM6", as a user does:
// Ctrl+A, then the text.
inline void ScriviNome(QWidget* editor, const char* nome)
{
    QLineEdit* casella = editor->findChild<QComboBox*>("CmbM6")->lineEdit();
    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(casella, nome);
}
