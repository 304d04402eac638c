<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datne</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>Atcelt at&amp;saukšanu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Iezīmēt visu</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Redo</source>
        <translation>Atcelt at&amp;saukšanu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Iezīmēt visu</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Iezīmēt visu</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 nav pareizā pierakstā. Lappuses un apgabalus atdaliet ar “,”, apgabalu norādiet ar “-” un pārliecinieties, ka apgabali nepārklājas.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Nederīgi norādītas lappuses</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Abpusējās drukas iestatījumu konflikti</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Abpusējās drukas iestatījumos ir konflikti. Vai vēlaties tos novērst?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Printera īpašības</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Papildu opciju konflikti</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Dažās papildu opcijās ir konflikti. Vai vēlaties tos novērst?</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Lapas iestatījumu konflikti</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Lapas iestatījumos ir konflikti. Vai vēlaties tos novērst?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>Papildu</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Dažās opcijās ir konflikti. Lūdzu, novērsiet tos.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Lappuses</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Norādiet lappuses vai apgabalus, atdalot tos ar komatiem. Apgabalu norāda ar diviem skaitļiem, starp kuriem ir defise. Piemēram, 3,5-7,9 izdrukā 3., 5., 6., 7. un 9. lappusi.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Abpusējā druka</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izslēgta</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Iesiešana gar garo malu</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Iesiešana gar īso malu</translation>
    </message>
</context>
</TS>
