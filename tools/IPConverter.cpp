/*
 * Converts one IPv4 address between dotted, integer, hexadecimal and binary text, and derives its
 * 6to4 and IPv4-mapped IPv6 forms. bConvertClick takes the first non-empty field among dotted,
 * integer, hex and binary. It turns a non-dotted source into dotted text in the dotted field, and
 * ComputeIpForms then parses that field and rewrites every other field. An unreadable source shows
 * showIpError's message and stops before any address field is written.
 */
#include "tools/IPConverter.h"

#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Text.h"
#include "ui/Dialogs.h"

TfIPConverter* fIPConverter = nullptr;

namespace {

constexpr qint64 LastAddress = 4294967295;

QString dottedText(quint32 address) {
    // Octets go out high byte first, e.g. 0x17CE7CEB gives 23.206.124.235.
    return rt::intText(address >> 24) + u'.' + rt::intText((address >> 16) & 0xFF) + u'.' +
           rt::intText((address >> 8) & 0xFF) + u'.' + rt::intText(address & 0xFF);
}

// Eight binary digits per octet, the octets joined by points as in the dotted form.
QString binaryText(quint32 address) {
    QString text;
    for (int bit = 31; bit >= 0; --bit) {
        text += (address >> bit) & 1 ? u'1' : u'0';
        // A point follows bits 24, 16 and 8, which gives 32 digits and 3 points.
        if (bit % 8 == 0 && bit > 0) text += u'.';
    }
    return text;
}

// Binary digits only, at most maxDigits of them.
bool readBinary(const QString& text, int maxDigits, quint32& value) {
    if (text.isEmpty() || text.size() > maxDigits) return false;
    value = 0;
    for (QChar c : text) {
        if (c != u'0' && c != u'1') return false;
        // Each digit shifts in from the right; with at most 32 digits the value stays within
        // quint32.
        value = value << 1 | (c == u'1' ? 1u : 0u);
    }
    return true;
}

}  // namespace

TfIPConverter::TfIPConverter(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfIPConverter"), QStringLiteral("IPConverter")) {
    loadDefinition();
}

void TfIPConverter::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, leIP4);
    QV_CONTROL(b, leIntIP);
    QV_CONTROL(b, leHex);
    QV_CONTROL(b, leBin);
    QV_CONTROL(b, leIP6S);
    QV_CONTROL(b, leIP6L);
    QV_CONTROL(b, bConvert);
    QV_HANDLER(b, bConvertClick);
}

void TfIPConverter::showIpError() {
    ui::dialogs().showMessage(
        QStringLiteral("IP Error (0)\nMake sure your IP is valid!\ne.g 23.206.124.235"));
}

void TfIPConverter::ResetIpFieldColors() {
    for (ui::TLabeledEdit* e : {leIP4, leIntIP, leHex, leBin, leIP6S, leIP6L})
        e->setColor(ui::clWindow);
}

void TfIPConverter::bConvertClick(QObject*) {
    ui::TLabeledEdit* source = nullptr;
    for (ui::TLabeledEdit* e : {leIP4, leIntIP, leHex, leBin}) {
        if (!rt::trim(e->Text()).isEmpty()) {
            source = e;
            break;
        }
    }
    // Colors are reset even when no field has text. Because the dotted field is tried first, it
    // stays the source after a full conversion until it is cleared.
    ResetIpFieldColors();
    if (!source) return;
    source->setColor(ui::clYellow);

    if (source != leIP4) {
        QString dotted;
        const bool read = source == leIntIP ? dottedFromInteger(dotted)
                          : source == leHex ? dottedFromHex(dotted)
                                            : dottedFromBinary(dotted);
        if (!read) return;
        leIP4->setText(dotted);
    }
    ComputeIpForms();
}

bool TfIPConverter::dottedFromInteger(QString& dotted) {
    // Text that is no integer at all is the run time's error; a number that is no address is
    // the window's.
    const qint64 value = rt::parseInt64(leIntIP->Text());
    // The accepted range is 0 to LastAddress; e.g. 399408363 gives 23.206.124.235.
    if (value < 0 || value > LastAddress) {
        showIpError();
        return false;
    }
    dotted = dottedText(static_cast<quint32>(value));
    return true;
}

bool TfIPConverter::dottedFromHex(QString& dotted) {
    QString hex = leHex->Text();
    if (hex.size() > 8) {
        showIpError();
        return false;
    }
    // Only a seven-digit text gets a leading zero. Each of the four character pairs then becomes
    // one octet, high first, e.g. 17CE7CEB gives 23.206.124.235.
    if (hex.size() == 7) hex.prepend(u'0');
    quint32 address = 0;
    for (int i = 0; i < 4; ++i)
        address = address << 8 | static_cast<quint32>(rt::parseInt(u'$' + hex.mid(2 * i, 2)));
    dotted = dottedText(address);
    return true;
}

bool TfIPConverter::dottedFromBinary(QString& dotted) {
    const QString text = rt::trim(leBin->Text());
    const QStringList groups = text.split(u'.');
    quint32 address = 0;
    bool read = false;
    // A single group holds the whole address in up to 32 digits, and four point-separated groups
    // hold up to 8 digits each; any other group count fails.
    if (groups.size() == 1) {
        read = readBinary(text, 32, address);
    } else if (groups.size() == 4) {
        read = true;
        for (const QString& group : groups) {
            quint32 octet = 0;
            read = read && readBinary(group, 8, octet);
            address = address << 8 | octet;
        }
    }
    if (!read) {
        showIpError();
        return false;
    }
    dotted = dottedText(address);
    return true;
}

void TfIPConverter::ComputeIpForms() {
    for (qint64& o : octets_) o = 0;
    address_ = 0;
    addressText_.clear();
    hexText_.clear();
    try {
        addressText_ = rt::trim(leIP4->Text());
        // The first three octets end at a point. A missing point gives parseInt an empty text, and
        // the remainder, extra points included, is read as the fourth octet.
        for (int i = 0; i < 3; ++i) {
            const qsizetype dot = addressText_.indexOf(u'.');
            octets_[i] = rt::parseInt(dot < 0 ? QString() : addressText_.left(dot));
            addressText_ = addressText_.mid(dot + 1);
        }
        octets_[3] = rt::parseInt(addressText_);
    } catch (const rt::Exception&) {
        showIpError();
        return;
    }
    for (qint64 o : octets_) {
        if (o < 0 || o > 255) {
            showIpError();
            return;
        }
    }
    address_ = octets_[0] * 16777216 + octets_[1] * 65536 + octets_[2] * 256 + octets_[3];
    leIntIP->setText(rt::intText(address_));
    hexText_ = rt::hexText(address_);
    leHex->setText(hexText_);
    // The high group without leading zeros, the low group always four digits.
    const QString high = rt::hexText(address_ >> 16);
    const QString low = rt::hexText(address_ & 0xFFFF, 4);
    leIP6S->setText(QStringLiteral("2002:") + high + u':' + low + QStringLiteral(":0:0:0:0:0"));
    leIP6L->setText(QStringLiteral("0:0:0:0:0:ffff:") + high + u':' + low);
    leBin->setText(binaryText(static_cast<quint32>(address_)));
}
