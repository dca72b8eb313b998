// Texts, pictures and icons of the dialogs by number: texts from the active language or from the program's
// own table, pictures from the resource library, icons from the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <initializer_list>

class CImageStatic;
class QComboBox;
class QWidget;

// A text of the active language.
QString DialogText(int nStringId);
// A text of the program's own table, whatever the language.
QString ProgramText(int nStringId);
// A picture of the resource library; null when it has none of that number.
QImage LoadBitmapById(int nBitmapId);
QIcon LoadIconById(int nIconId);
// Shows a picture of the resource library in a picture control; false when the library has none.
bool ShowBitmap(CImageStatic* pPicture, int nBitmapId);

// Empties the list, adds the program's own texts of the numbers in order and selects one.
void FillComboFromProgramTexts(QComboBox* pCombo, std::initializer_list<int> stringIds, int nSelection);
// Sets the texts of controls from the active language: pairs of control and string numbers.
void SetControlTexts(QWidget* pRoot, std::initializer_list<std::pair<int, int>> controlAndString);
