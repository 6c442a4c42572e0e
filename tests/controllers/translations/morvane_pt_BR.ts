<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
</TS>
