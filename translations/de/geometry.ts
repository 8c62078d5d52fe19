<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Shapes</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Mantellinie</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchm.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Hollow Cylinder</source>
        <translation>Hohlzylinder</translation>
    </message>
</context>
<context>
    <name>geometry::AcuteTriangleWindow</name>
    <message>
        <source>Enter 3 variables.</source>
        <translation>Geben Sie 3 Werte ein.</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Winkel A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Winkel C</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Seite c</translation>
    </message>
</context>
<context>
    <name>geometry::AreaWindow</name>
    <message>
        <source>%1 area</source>
        <extracomment>A result&apos;s name for a screen reader; %1 is the shape on the tab (&quot;Circle area&quot;).</extracomment>
        <translation>%1: Fläche</translation>
    </message>
</context>
<context>
    <name>geometry::CircumferenceWindow</name>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Kreisumfang</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>geometry::ObtuseTriangleWindow</name>
    <message>
        <source>Enter 3 variables.</source>
        <translation>Geben Sie 3 Werte ein.</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Winkel A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Winkel C</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Seite c</translation>
    </message>
    <message>
        <source>Obtuse?</source>
        <translation>Stumpf?</translation>
    </message>
</context>
<context>
    <name>geometry::PerimeterWindow</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>geometry::RightTriangleWindow</name>
    <message>
        <source>Enter 2 known variables:</source>
        <translation>Geben Sie 2 bekannte Werte ein:</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypotenuse</translation>
    </message>
    <message>
        <source>Vertical leg</source>
        <translation>Senkrechte Kathete</translation>
    </message>
    <message>
        <source>Horizontal leg</source>
        <translation>Waagerechte Kathete</translation>
    </message>
    <message>
        <source>Top angle</source>
        <translation>Oberer Winkel</translation>
    </message>
    <message>
        <source>Lower right angle</source>
        <translation>Winkel unten rechts</translation>
    </message>
</context>
<context>
    <name>geometry::TriangleWindow</name>
    <message>
        <source>You must enter at least one side as a variable.</source>
        <translation>Sie müssen mindestens eine Seite eingeben.</translation>
    </message>
    <message>
        <source>no triangle has these values</source>
        <translation>kein Dreieck mit diesen Werten</translation>
    </message>
    <message>
        <source>enter %1 known values</source>
        <translation>%1 bekannte Werte eingeben</translation>
    </message>
</context>
<context>
    <name>geometry::VolumeWindow</name>
    <message>
        <source>%1 volume</source>
        <extracomment>A result&apos;s name for a screen reader; %1 is the shape on the tab (&quot;Cone volume&quot;).</extracomment>
        <translation>%1: Volumen</translation>
    </message>
</context>
</TS>
