<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>error: nothing imported: %1 changed since it was summarised; import it again to see what it holds</source>
        <translation>Fehler: nichts importiert: %1 hat sich seit der Zusammenfassung geändert; importieren Sie die Datei erneut, um zu sehen, was sie enthält</translation>
    </message>
</context>
<context>
    <name>StudioAppliedQualityView</name>
    <message>
        <source>Render mode / parameter</source>
        <translation>Darstellungsmodus / Parameter</translation>
    </message>
    <message>
        <source>Preset / value</source>
        <translation>Voreinstellung / Wert</translation>
    </message>
    <message>
        <source>%1, not applied yet</source>
        <translation>%1, noch nicht angewendet</translation>
    </message>
</context>
<context>
    <name>StudioHelpAreas</name>
    <message>
        <source>Preview of the still view</source>
        <translation>Vorschau des Standbilds</translation>
    </message>
    <message>
        <source>The viewer&apos;s scene drawn with the quality its still view renders with: shadows, reflections, bloom and smoothing follow the preset in force. The caption under it names the preset and the values shown.</source>
        <translation>Die Szene des Viewers in der Qualität, mit der sein Standbild dargestellt wird: Schatten, Spiegelungen, Bloom und Glättung folgen der geltenden Voreinstellung. Die Beschriftung darunter nennt die Voreinstellung und die gezeigten Werte.</translation>
    </message>
    <message>
        <source>Applied quality</source>
        <translation>Angewendete Qualität</translation>
    </message>
    <message>
        <source>Per render mode, the preset the viewer renders with and the value of each of its parameters. The mode of the still view is in bold.</source>
        <translation>Je Darstellungsmodus die Voreinstellung, mit der der Viewer darstellt, und der Wert jedes ihrer Parameter. Der Modus des Standbilds ist fett.</translation>
    </message>
    <message>
        <source>Back-end journal</source>
        <translation>Journal des Back-Ends</translation>
    </message>
    <message>
        <source>The quality back-end&apos;s raw log: every call that changed a viewer or the settings, in order, as the back-end writes it; failures in red.</source>
        <translation>Das unbearbeitete Protokoll des Qualitäts-Back-Ends: jeder Aufruf, der einen Viewer oder die Einstellungen geändert hat, der Reihe nach, wie das Back-End ihn schreibt; Fehler in Rot.</translation>
    </message>
    <message>
        <source>Viewers</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>One tab per simulated viewer. File &gt; New viewer adds one; Viewer &gt; Visualization quality (F4) opens the quality panel of the viewer shown.</source>
        <translation>Ein Reiter je simuliertem Viewer. Datei &gt; Neuer Viewer fügt einen hinzu; Viewer &gt; Visualisierungsqualität (F4) öffnet das Qualitätspanel des gezeigten Viewers.</translation>
    </message>
</context>
<context>
    <name>StudioHelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User&apos;s &amp;guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;About VQM Studio</source>
        <translation>Ü&amp;ber VQM Studio</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 (%2)&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1 (%2)&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VQM Studio %1&lt;/h3&gt;&lt;p&gt;A desktop host for the visualization quality panel: simulated viewers, the panel, its advanced display and the user&apos;s presets.&lt;/p&gt;&lt;p&gt;Licensed under the MIT licence.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;VQM Studio %1&lt;/h3&gt;&lt;p&gt;Eine Desktop-Anwendung für das Panel der Visualisierungsqualität: simulierte Viewer, das Panel, seine erweiterte Anzeige und die Voreinstellungen des Benutzers.&lt;/p&gt;&lt;p&gt;Lizenziert unter der MIT-Lizenz.&lt;/p&gt;&lt;p&gt;Erstellt mit:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About VQM Studio</source>
        <translation>Über VQM Studio</translation>
    </message>
</context>
<context>
    <name>StudioHelpWindow</name>
    <message>
        <source>VQM Studio — User&apos;s guide</source>
        <translation>VQM Studio — Benutzerhandbuch</translation>
    </message>
    <message>
        <source>User&apos;s guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The user&apos;s guide was not found at %1.</source>
        <translation>Das Benutzerhandbuch wurde unter %1 nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>StudioJournalDock</name>
    <message>
        <source>Back-end log</source>
        <translation>Back-End-Protokoll</translation>
    </message>
</context>
<context>
    <name>StudioJournalWords</name>
    <message>
        <source>Saved &quot;%1&quot; for the %2</source>
        <translation>„%1“ gespeichert (%2)</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; from the %2</source>
        <translation>„%1“ gelöscht (%2)</translation>
    </message>
    <message>
        <source>Applied edited values to the %1 of %2</source>
        <translation>Bearbeitete Werte angewendet (%2, %1)</translation>
    </message>
    <message>
        <source>Applied &quot;%1&quot; to the %2 of %3</source>
        <translation>„%1“ angewendet (%3, %2)</translation>
    </message>
    <message>
        <source>%1 of the %2 of %3 changed from outside</source>
        <translation>%1 von außen geändert (%3, %2)</translation>
    </message>
</context>
<context>
    <name>StudioMainWindow</name>
    <message>
        <source>VQM Studio</source>
        <translation>VQM Studio</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New viewer</source>
        <translation>&amp;Neuer Viewer</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Export presets...</source>
        <translation>Voreinstellungen &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import presets...</source>
        <translation>Voreinstellungen &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Viewer</source>
        <translation>&amp;Viewer</translation>
    </message>
    <message>
        <source>Visualization &amp;quality</source>
        <translation>Visualisierungs&amp;qualität</translation>
    </message>
    <message>
        <source>&amp;Ray tracing</source>
        <translation>&amp;Raytracing</translation>
    </message>
    <message>
        <source>&amp;Virtual reality</source>
        <translation>&amp;Virtuelle Realität</translation>
    </message>
    <message>
        <source>&amp;Environment</source>
        <translation>&amp;Umgebung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Change a parameter from &amp;outside...</source>
        <translation>Parameter von &amp;außen ändern...</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>error: no viewer; add one with File &gt; New viewer</source>
        <translation>Fehler: kein Viewer; fügen Sie einen mit Datei &gt; Neuer Viewer hinzu</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Voreinstellungen exportieren</translation>
    </message>
    <message>
        <source>Preset files (*.json);;All files (*)</source>
        <translation>Voreinstellungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exported every preset and the overrides to %1</source>
        <translation>Alle Voreinstellungen und die Überschreibungen nach %1 exportiert</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>Nothing can be imported from %1.</source>
        <translation>Aus %1 kann nichts importiert werden.</translation>
    </message>
    <message>
        <source>Importing %1:</source>
        <translation>%1 wird importiert:</translation>
    </message>
    <message>
        <source>Imported presets from %1</source>
        <translation>Voreinstellungen aus %1 importiert</translation>
    </message>
    <message>
        <source>User presets saved: the panels&apos; combos show their changes after the next start of VQM Studio</source>
        <translation>Benutzervoreinstellungen gespeichert: Die Auswahllisten der Panels zeigen die Änderungen nach dem nächsten Start von VQM Studio</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>StudioMeasureActions</name>
    <message>
        <source>&amp;Measure presets…</source>
        <translation>Voreinstellungen &amp;messen…</translation>
    </message>
    <message>
        <source>Apply &amp;recommended quality</source>
        <translation>&amp;Empfohlene Qualität anwenden</translation>
    </message>
    <message>
        <source>Presets are measured in the 3D view, which this viewer does not have</source>
        <translation>Voreinstellungen werden in der 3D-Ansicht gemessen, die dieser Viewer nicht hat</translation>
    </message>
    <message>
        <source>Measuring the presets…</source>
        <translation>Die Voreinstellungen werden gemessen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Measuring %1: %2</source>
        <translation>Gemessen wird %1: %2</translation>
    </message>
    <message>
        <source>Measuring the presets was cancelled; nothing was kept</source>
        <translation>Das Messen der Voreinstellungen wurde abgebrochen; nichts wurde behalten</translation>
    </message>
    <message>
        <source>The measured costs could not be kept</source>
        <translation>Die gemessenen Kosten konnten nicht behalten werden</translation>
    </message>
    <message>
        <source>Measured %1 presets on this device and scene</source>
        <translation>%1 Voreinstellungen auf diesem Gerät und dieser Szene gemessen</translation>
    </message>
    <message>
        <source>Nothing is measured on this device and scene: measure the presets first</source>
        <translation>Auf diesem Gerät und dieser Szene ist nichts gemessen: messen Sie zuerst die Voreinstellungen</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Applied the recommended quality: %1</source>
        <translation>Empfohlene Qualität angewendet: %1</translation>
    </message>
    <message>
        <source>Measure &amp;parameters…</source>
        <translation>&amp;Parameter messen…</translation>
    </message>
    <message>
        <source>Parameters are measured in the 3D view, which this viewer does not have</source>
        <translation>Parameter werden in der 3D-Ansicht gemessen, die dieser Viewer nicht hat</translation>
    </message>
    <message>
        <source>Measuring the parameters…</source>
        <translation>Die Parameter werden gemessen…</translation>
    </message>
    <message>
        <source>Measuring %1: the preset in force</source>
        <translation>Gemessen wird %1: die geltende Voreinstellung</translation>
    </message>
    <message>
        <source>Measuring %1: %2 at Low</source>
        <translation>Gemessen wird %1: %2 auf Niedrig</translation>
    </message>
    <message>
        <source>Measuring the parameters was cancelled</source>
        <translation>Das Messen der Parameter wurde abgebrochen</translation>
    </message>
    <message>
        <source>Measured what each parameter saves at Low</source>
        <translation>Gemessen, was jeder Parameter auf Niedrig einspart</translation>
    </message>
</context>
<context>
    <name>StudioOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Visualization quality</source>
        <translation>Visualisierungsqualität</translation>
    </message>
    <message>
        <source>Preset names to correct</source>
        <translation>Zu korrigierende Namen von Voreinstellungen</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
</context>
<context>
    <name>StudioOutsideChangeDialog</name>
    <message>
        <source>Change a parameter from outside</source>
        <translation>Parameter von außen ändern</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Render mode</source>
        <translation>Darstellungsmodus</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>A power of two from %1 to %2.</source>
        <translation>Eine Zweierpotenz von %1 bis %2.</translation>
    </message>
    <message>
        <source>A number with one decimal from %1 to %2, such as %1.</source>
        <translation>Eine Zahl mit einer Nachkommastelle von %1 bis %2, etwa %1.</translation>
    </message>
    <message>
        <source>A number with two decimals from %1 to %2, such as %1.</source>
        <translation>Eine Zahl mit zwei Nachkommastellen von %1 bis %2, etwa %1.</translation>
    </message>
    <message>
        <source>A number with three decimals from %1 to %2, such as %1.</source>
        <translation>Eine Zahl mit drei Nachkommastellen von %1 bis %2, etwa %1.</translation>
    </message>
    <message>
        <source>On (true) or off (false).</source>
        <translation>Ein (true) oder aus (false).</translation>
    </message>
    <message>
        <source>One of the parameter&apos;s values.</source>
        <translation>Einer der Werte des Parameters.</translation>
    </message>
</context>
<context>
    <name>StudioPresetFiles</name>
    <message>
        <source>Adds the %1</source>
        <translation>Fügt hinzu: %1</translation>
    </message>
    <message>
        <source>Sets the overrides of %1 parameters</source>
        <translation>Setzt die Überschreibungen von %1 Parametern</translation>
    </message>
    <message>
        <source>Leaves the file&apos;s overrides out: overrides are in force</source>
        <translation>Lässt die Überschreibungen der Datei aus: Es gelten bereits Überschreibungen</translation>
    </message>
    <message>
        <source>The settings page shows the imported user presets the next time it opens. The panels&apos; combos show the imported presets after the next start of VQM Studio.</source>
        <translation>Die Einstellungsseite zeigt die importierten Benutzervoreinstellungen, wenn sie das nächste Mal geöffnet wird. Die Auswahllisten der Panels zeigen die importierten Voreinstellungen nach dem nächsten Start von VQM Studio.</translation>
    </message>
    <message>
        <source>Another user preset is named &quot;%1&quot;: the options will ask you to rename one</source>
        <translation>Eine andere Benutzervoreinstellung heißt „%1“: Die Optionen werden Sie bitten, eine davon umzubenennen</translation>
    </message>
</context>
<context>
    <name>StudioPresetNameFaults</name>
    <message>
        <source>Row %1: empty name</source>
        <translation>Zeile %1: leerer Name</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is also the name of row %3</source>
        <translation>Zeile %1: „%2“ ist auch der Name von Zeile %3</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is the name of a built-in preset</source>
        <translation>Zeile %1: „%2“ ist der Name einer eingebauten Voreinstellung</translation>
    </message>
</context>
<context>
    <name>StudioPreviewSettings</name>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>ray traced, %1 samples per pixel</source>
        <translation>Raytracing, %1 Samples pro Pixel</translation>
    </message>
    <message>
        <source>denoiser %1</source>
        <translation>Entrauschen %1</translation>
    </message>
    <message>
        <source>planar</source>
        <translation>planar</translation>
    </message>
    <message>
        <source>ray traced</source>
        <translation>Raytracing</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>shadows: ground %1, objects %2, map %3</source>
        <translation>Schatten: Boden %1, Objekte %2, Karte %3</translation>
    </message>
    <message>
        <source>reflections: ground %1, objects %2</source>
        <translation>Spiegelungen: Boden %1, Objekte %2</translation>
    </message>
    <message>
        <source>ambient occlusion %1</source>
        <translation>Umgebungsverdeckung %1</translation>
    </message>
    <message>
        <source>blur %1</source>
        <translation>Glättung %1</translation>
    </message>
    <message>
        <source>bloom %1</source>
        <translation>Bloom %1</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>depth of field %1</source>
        <translation>Tiefenschärfe %1</translation>
    </message>
    <message>
        <source>outline %1</source>
        <translation>Umrisse %1</translation>
    </message>
    <message>
        <source>level of detail %1</source>
        <translation>Detailstufe %1</translation>
    </message>
    <message>
        <source>downsampling %1</source>
        <translation>Unterabtastung %1</translation>
    </message>
</context>
<context>
    <name>StudioQualityWords</name>
    <message>
        <source>Still view</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Moving view</source>
        <translation>Bewegte Ansicht</translation>
    </message>
    <message>
        <source>Virtual reality</source>
        <translation>Virtuelle Realität</translation>
    </message>
    <message>
        <source>Ray tracing</source>
        <translation>Raytracing</translation>
    </message>
    <message>
        <source>Ray tracing while moving</source>
        <translation>Raytracing in Bewegung</translation>
    </message>
    <message>
        <source>Ray tracing in batch</source>
        <translation>Raytracing im Stapelbetrieb</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>User preset %1</source>
        <translation>Benutzervoreinstellung %1</translation>
    </message>
    <message>
        <source>Saved preset %1</source>
        <translation>Gespeicherte Voreinstellung %1</translation>
    </message>
    <message>
        <source>your user preset</source>
        <translation>Ihre Benutzervoreinstellung</translation>
    </message>
    <message>
        <source>your saved preset</source>
        <translation>Ihre gespeicherte Voreinstellung</translation>
    </message>
    <message>
        <source>your edited values</source>
        <translation>Ihre bearbeiteten Werte</translation>
    </message>
    <message>
        <source>matches no preset</source>
        <translation>entspricht keiner Voreinstellung</translation>
    </message>
    <message>
        <source>built-in preset</source>
        <translation>mitgelieferte Voreinstellung</translation>
    </message>
    <message>
        <source>still view</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>moving view</source>
        <translation>bewegte Ansicht</translation>
    </message>
    <message>
        <source>virtual reality</source>
        <translation>virtuelle Realität</translation>
    </message>
    <message>
        <source>ray tracing</source>
        <translation>Raytracing</translation>
    </message>
    <message>
        <source>ray tracing while moving</source>
        <translation>Raytracing in Bewegung</translation>
    </message>
    <message>
        <source>ray tracing in batch</source>
        <translation>Raytracing im Stapelbetrieb</translation>
    </message>
</context>
<context>
    <name>StudioViewerOptionsTab</name>
    <message>
        <source>The frame rate each view of the 3D viewers should reach. The cost readout of a viewer tab measures its frame time against the budget of the view in force.</source>
        <translation>Die Bildrate, die jede Ansicht der 3D-Viewer erreichen soll. Die Kostenanzeige eines Viewer-Tabs misst ihre Bildzeit am Budget der gerade geltenden Ansicht.</translation>
    </message>
    <message>
        <source>&amp;Still view:</source>
        <translation>&amp;Standbild:</translation>
    </message>
    <message>
        <source>Still view budget</source>
        <translation>Budget des Standbilds</translation>
    </message>
    <message>
        <source>&amp;Moving view:</source>
        <translation>&amp;Bewegte Ansicht:</translation>
    </message>
    <message>
        <source>Moving view budget</source>
        <translation>Budget der bewegten Ansicht</translation>
    </message>
    <message>
        <source>&amp;Virtual reality:</source>
        <translation>&amp;Virtuelle Realität:</translation>
    </message>
    <message>
        <source>Virtual reality budget</source>
        <translation>Budget der virtuellen Realität</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
</context>
<context>
    <name>StudioViewerPage</name>
    <message>
        <source>%1 · %2 · virtual reality %3 · environment: %4</source>
        <translation>%1 · %2 · Virtuelle Realität %3 · Umgebung: %4</translation>
    </message>
    <message>
        <source>ray tracing</source>
        <translation>Raytracing</translation>
    </message>
    <message>
        <source>rasterizer</source>
        <translation>Rasterisierung</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, not applied yet</source>
        <translation>%1, noch nicht angewendet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>3D view · ray tracing: approximated</source>
        <translation>3D-Ansicht · Raytracing: angenähert</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Painted preview: no OpenGL context can be made on this platform, so no 3D view</source>
        <translation>Gemalte Vorschau: Auf dieser Plattform lässt sich kein OpenGL-Kontext anlegen, daher keine 3D-Ansicht</translation>
    </message>
    <message>
        <source>%1 %2 ms</source>
        <translation>%1 %2 ms</translation>
    </message>
    <message>
        <source>%1 (recommended)</source>
        <translation>%1 (empfohlen)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Measured on this device: %1</source>
        <translation>Auf diesem Gerät gemessen: %1</translation>
    </message>
    <message>
        <source>%1 %2 ms (%3 %)</source>
        <translation>%1 %2 ms (%3 %)</translation>
    </message>
    <message>
        <source>Savings at Low: %1</source>
        <translation>Einsparung auf Niedrig: %1</translation>
    </message>
</context>
<context>
    <name>Viewer3DView</name>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than 256 MiB</source>
        <translation>größer als 256 MiB</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>nothing to show in it</source>
        <translation>nichts darin darzustellen</translation>
    </message>
    <message>
        <source>cannot load the scene %1: %2; the built-in scene stays</source>
        <translation>Die Szene %1 kann nicht geladen werden: %2; die eingebaute Szene bleibt</translation>
    </message>
    <message>
        <source>frame —</source>
        <translation>Bild —</translation>
    </message>
    <message>
        <source>frame %1 ms</source>
        <translation>Bild %1 ms</translation>
    </message>
    <message>
        <source> (GPU %1 ms)</source>
        <translation> (GPU %1 ms)</translation>
    </message>
    <message>
        <source> · %1 fps</source>
        <translation> · %1 fps</translation>
    </message>
    <message>
        <source>virtual reality</source>
        <translation>virtuelle Realität</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>in Bewegung</translation>
    </message>
    <message>
        <source>still</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>%1 · budget %2 ms (%3 Hz, %4)</source>
        <translation>%1 · Budget %2 ms (%3 Hz, %4)</translation>
    </message>
    <message>
        <source>, over</source>
        <translation>, überschritten</translation>
    </message>
    <message>
        <source> · video memory %1 MiB</source>
        <translation> · Grafikspeicher %1 MiB</translation>
    </message>
</context>
</TS>
