#include "controls/dialogtemplate.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QUiLoader>
#include <QVBoxLayout>

namespace {

QString TemplatePath(int templateId, CDialogTemplate::Library from) {
    return from == CDialogTemplate::Library::Own ? theLanguageLibrary.OwnTemplatePath(templateId)
                                                 : theLanguageLibrary.TemplatePath(templateId);
}

// The number a dynamic property names, or 0.
int TextNumber(const QWidget* widget, const char* property) {
    const QVariant value = widget->property(property);
    return value.isValid() ? value.toInt() : 0;
}

void FillOne(QWidget* widget) {
    if (const int id = TextNumber(widget, "textId")) {
        const QString text = theLanguageLibrary.LoadString(id);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(text);
    }
    if (const int id = TextNumber(widget, "titleId"))
        widget->setWindowTitle(theLanguageLibrary.LoadString(id));
    if (const int id = TextNumber(widget, "toolTipId"))
        widget->setToolTip(theLanguageLibrary.LoadString(id));
}

// Makes the root of a layout drawn as a dialog a plain widget. A dialog inside the window that runs it would
// take Esc and Return for itself and only hide, leaving the outer window open and empty.
class CPlainRootLoader : public QUiLoader {
public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        const bool bRoot = !m_bMadeRoot;
        m_bMadeRoot = true;
        if (bRoot && className == QLatin1String("QDialog"))
            return QUiLoader::createWidget(QStringLiteral("QWidget"), parent, name);
        return QUiLoader::createWidget(className, parent, name);
    }

private:
    bool m_bMadeRoot = false;
};

}  // namespace

bool CDialogTemplate::Exists(int templateId, Library from) {
    return !TemplatePath(templateId, from).isEmpty();
}

QWidget* CDialogTemplate::Load(int templateId, QWidget* parent, Library from) {
    const QString path = TemplatePath(templateId, from);
    if (path.isEmpty())
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return nullptr;
    CPlainRootLoader loader;
    QWidget* form = loader.load(&file, parent);
    if (form == nullptr)
        return nullptr;
    form->setWindowFlags(Qt::Widget);
    FillTexts(form);
    return form;
}

std::unique_ptr<QWidget> CDialogTemplate::LoadLayout(int templateId, Library from) {
    return std::unique_ptr<QWidget>(Load(templateId, nullptr, from));
}

bool CDialogTemplate::Apply(QDialog* dialog, int templateId, Library from) {
    if (dialog == nullptr)
        return false;
    QWidget* form = Load(templateId, dialog, from);
    if (form == nullptr)
        return false;
    delete dialog->layout();
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    dialog->setWindowTitle(form->windowTitle());
    if (auto* ok = Control<QAbstractButton>(form, IDC_OK))
        QObject::connect(ok, &QAbstractButton::clicked, dialog, &QDialog::accept);
    if (auto* cancel = Control<QAbstractButton>(form, IDC_CANCEL))
        QObject::connect(cancel, &QAbstractButton::clicked, dialog, &QDialog::reject);
    return true;
}

int CDialogTemplate::RunModal(QDialog* dialog, int templateId, Library from) {
    if (!Apply(dialog, templateId, from))
        return kNotRun;
    const int result = dialog->exec();
    return result == QDialog::Rejected ? kRejected : result;
}

void CDialogTemplate::FillTexts(QWidget* root) {
    if (root == nullptr)
        return;
    FillOne(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        FillOne(child);
}

QString CDialogTemplate::ControlName(int controlId) {
    return QStringLiteral("c%1").arg(controlId);
}

QWidget* CDialogTemplate::FindControl(const QWidget* root, int controlId) {
    if (root == nullptr)
        return nullptr;
    const QString name = ControlName(controlId);
    if (root->objectName() == name)
        return const_cast<QWidget*>(root);
    return root->findChild<QWidget*>(name);
}
