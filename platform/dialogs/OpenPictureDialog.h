#pragma once

#include <QFileDialog>

class QLabel;

// A dialog to open an existing picture file, offering the picture types the
// programs can read, with a preview of the selected picture and its size.
class TOpenPictureDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TOpenPictureDialog(QWidget* parent = nullptr);

    // The name filter: every picture type first, then each type alone.
    static QStringList pictureFilters();

protected:
    // The filters in the new language.
    void changeEvent(QEvent* event) override;

private:
    void showPreview(const QString& path);

    QLabel* m_size;
    QLabel* m_preview;
};
