#pragma once

#include "report/TemplateStyles.h"

#include <QWidget>

class QComboBox;
class QToolButton;

// The "Style:" row of a rota page: the report templates to choose from, and the button that
// imports more of them.
class StylePicker : public QWidget {
    Q_OBJECT
public:
    // `importPrefix` is the start of the template names the import offers ("Shepherd-").
    StylePicker(const QString& importPrefix, QWidget* parent);

    // Lists the templates by title and chooses one (-1 for none) without announcing it.
    void setStyles(const ReportStyles& styles, int current);
    QStringList titles() const;
    int currentIndex() const;
    // Chooses a listed template (-1 for none) without announcing it.
    void setCurrentIndex(int index);
    // The chosen template's file name as it is on disk ("Shepherd-Schedule-v1.xsl").
    QString stylesheetFileName() const;

signals:
    // The user chose another template.
    void styleChosen(int index);
    // Templates the user imported added these titles to the list.
    void stylesImported(const QStringList& titles);

public slots:
    void importTemplates();

private:
    QString m_importPrefix;
    QComboBox* m_combo;
    QToolButton* m_import;
};
