<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="sl">
<context>
    <name>ui::SolverWindow</name>
    <message numerus="yes">
        <source>%n napačnih oznak</source>
        <translation>
            <numerusform>%n napačna oznaka</numerusform>
            <numerusform>%n napačni oznaki</numerusform>
            <numerusform>%n napačne oznake</numerusform>
            <numerusform>%n napačnih oznak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odločenih celic</source>
        <translation>
            <numerusform>%n odločena celica</numerusform>
            <numerusform>%n odločeni celici</numerusform>
            <numerusform>%n odločene celice</numerusform>
            <numerusform>%n odločenih celic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odprtih</source>
        <translation>
            <numerusform>%n odprta</numerusform>
            <numerusform>%n odprti</numerusform>
            <numerusform>%n odprte</numerusform>
            <numerusform>%n odprtih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n namigov</source>
        <translation>
            <numerusform>%n namig</numerusform>
            <numerusform>%n namiga</numerusform>
            <numerusform>%n namigi</numerusform>
            <numerusform>%n namigov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n korakov</source>
        <translation>
            <numerusform>%n korak</numerusform>
            <numerusform>%n koraka</numerusform>
            <numerusform>%n koraki</numerusform>
            <numerusform>%n korakov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::StatusTexts</name>
    <message numerus="yes">
        <source>%n lastnosti</source>
        <translation>
            <numerusform>%n lastnost</numerusform>
            <numerusform>%n lastnosti</numerusform>
            <numerusform>%n lastnosti</numerusform>
            <numerusform>%n lastnosti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zapisov</source>
        <translation>
            <numerusform>%n zapis</numerusform>
            <numerusform>%n zapisa</numerusform>
            <numerusform>%n zapisi</numerusform>
            <numerusform>%n zapisov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>odprtih je še %n celic</source>
        <translation>
            <numerusform>odprta je še %n celica</numerusform>
            <numerusform>odprti sta še %n celici</numerusform>
            <numerusform>odprte so še %n celice</numerusform>
            <numerusform>odprtih je še %n celic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>odločenih %n celic</source>
        <translation>
            <numerusform>odločena %n celica</numerusform>
            <numerusform>odločeni %n celici</numerusform>
            <numerusform>odločene %n celice</numerusform>
            <numerusform>odločenih %n celic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>»predlagaj« je izbral %n pogojev. Vse celice so odločene.</source>
        <translation>
            <numerusform>»predlagaj« je izbral %n pogoj. Vse celice so odločene.</numerusform>
            <numerusform>»predlagaj« je izbral %n pogoja. Vse celice so odločene.</numerusform>
            <numerusform>»predlagaj« je izbral %n pogoje. Vse celice so odločene.</numerusform>
            <numerusform>»predlagaj« je izbral %n pogojev. Vse celice so odločene.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>»predlagaj« je izbral %n pogojev; %1.</source>
        <translation>
            <numerusform>»predlagaj« je izbral %n pogoj; %1.</numerusform>
            <numerusform>»predlagaj« je izbral %n pogoja; %1.</numerusform>
            <numerusform>»predlagaj« je izbral %n pogoje; %1.</numerusform>
            <numerusform>»predlagaj« je izbral %n pogojev; %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vpisanih %n oznak.</source>
        <translation>
            <numerusform>Vpisana %n oznaka.</numerusform>
            <numerusform>Vpisani %n oznaki.</numerusform>
            <numerusform>Vpisane %n oznake.</numerusform>
            <numerusform>Vpisanih %n oznak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pogojev NE</source>
        <translation>
            <numerusform>%n pogoj NE</numerusform>
            <numerusform>%n pogoja NE</numerusform>
            <numerusform>%n pogoji NE</numerusform>
            <numerusform>%n pogojev NE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pogojev DA</source>
        <translation>
            <numerusform>%n pogoj DA</numerusform>
            <numerusform>%n pogoja DA</numerusform>
            <numerusform>%n pogoji DA</numerusform>
            <numerusform>%n pogojev DA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>»predlagaj« je dodal %n pogojev; uganka je rešljiva brez ugibanja, težavnost %1.</source>
        <translation>
            <numerusform>»predlagaj« je dodal %n pogoj; uganka je rešljiva brez ugibanja, težavnost %1.</numerusform>
            <numerusform>»predlagaj« je dodal %n pogoja; uganka je rešljiva brez ugibanja, težavnost %1.</numerusform>
            <numerusform>»predlagaj« je dodal %n pogoje; uganka je rešljiva brez ugibanja, težavnost %1.</numerusform>
            <numerusform>»predlagaj« je dodal %n pogojev; uganka je rešljiva brez ugibanja, težavnost %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
