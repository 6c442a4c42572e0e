<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Failed!</translation>
    </message>
</context>
</TS>
