#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// The binary component image: the signature "TPF0", the class and component names, the
// component's stored published properties in publishing order (owned objects by dotted
// path: "EditLabel.Font.Style", "Items.Strings"), an end mark, no children and a second end
// mark. Window definitions of the platform use the same format; the program keeps its car
// presets in it.

// What a file keeps of a text property may differ from what its control shows (a number in the
// file's notation): given the property's path ("Text", "EditLabel.Caption") and a text, the
// text to write, or to apply when read.
using TextMapping = std::function<QString(const QString& path, const QString& text)>;

// Appends the image of a component (a registered class) to out.
void writeComponentImage(QByteArray& out, QObject* component, const TextMapping& mapping = {});
QByteArray componentImage(QObject* component);

// Reads images one after the other from a device into existing components. A fault raises
// rt::EReadError with the platform's text: "Invalid stream format" (no signature), "Stream
// read error" (the data ends early), "Error reading <component>.<property>: <fault>" inside a
// property entry, the fault being "Property <name> does not exist", "Invalid property value"
// or "Stream read error". Entries read before a fault stay applied. The component is in its
// loading state while its image is read and gets loaded() at the end, also after a fault.
class ImageReader {
public:
    explicit ImageReader(QIODevice& device, TextMapping mapping = {})
        : device_(device),
          size_(device.isSequential() ? -1 : device.size()),
          mapping_(std::move(mapping)) {}
    // The image's component name is not checked: images are applied by position. Gives the
    // paths of the image's entries, in file order; a property without one keeps its value.
    QStringList readComponent(QObject* component);

private:
    quint8 readByte();
    QByteArray readBytes(qint64 count);
    quint32 readUInt32();
    QString readShortString();
    QByteArray readShortBytes();
    qint32 readIntegerPayload(quint8 type);
    void readPrefix();
    void readProperty(QObject* component, const QString& componentName, const QString& path);

    QIODevice& device_;
    qint64 size_;  // -1 for a sequential device
    TextMapping mapping_;
};

// The program's file streams. Opening for reading raises rt::EFOpenError "Cannot open file
// "<path>". <reason>".
void openForReading(QFile& file);
// Creates a file anew with the given bytes. The bytes go to a temporary file in the same
// folder that then replaces the old file, so a failed write leaves the old file whole.
// Raises rt::EFCreateError "Cannot create file "<path>". <reason>".
void writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace ui
