<?xml version="1.0" encoding="UTF-8"?>
<!--
  Marshfield: Elderly & Infirm visiting schedule.
  One section per elder: a table of the months with the publishers that elder visits, and the
  Monday of each week of the month. Captions come from the document's Labels, so the page
  shows them in the user's language; the look lives in ElderlyInfirm-Schedule-v1.css.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:variable name="labels" select="/ScheduleData/Labels"/>
  <xsl:variable name="weekLabels" select="$labels/Week1 | $labels/Week2 | $labels/Week3 | $labels/Week4 | $labels/Week5"/>

  <xsl:template match="/ScheduleData">
    <html dir="{@Direction}">
      <head>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <link rel="stylesheet" type="text/css" href="ElderlyInfirm-Schedule-v1.css"/>
      </head>
      <body class="elderly-infirm">
        <xsl:apply-templates select="Elder"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="Elder">
    <section class="schedule">
      <h1><xsl:value-of select="@Name"/></h1>
      <table>
        <colgroup>
          <col class="month"/>
          <col class="name"/>
          <xsl:for-each select="$weekLabels"><col class="week"/></xsl:for-each>
        </colgroup>
        <thead>
          <tr>
            <th scope="col" class="month"><xsl:value-of select="$labels/Month"/></th>
            <th scope="col" class="name"><xsl:value-of select="$labels/Name"/></th>
            <xsl:for-each select="$weekLabels">
              <th scope="col" class="week"><xsl:value-of select="."/></th>
            </xsl:for-each>
          </tr>
        </thead>
        <xsl:apply-templates select="Calendars/Calendar"/>
      </table>
    </section>
  </xsl:template>

  <!-- A month keeps its rows together on paper. -->
  <xsl:template match="Calendar">
    <tbody>
      <xsl:variable name="rows" select="count(Publishers/Publisher)"/>
      <xsl:variable name="month" select="@Month"/>
      <xsl:for-each select="Publishers/Publisher">
        <tr>
          <xsl:if test="position() = 1">
            <th scope="rowgroup" class="month" rowspan="{$rows}"><xsl:value-of select="$month"/></th>
          </xsl:if>
          <td class="name"><xsl:value-of select="@Name"/></td>
          <xsl:variable name="weeks" select="Weeks/Week"/>
          <xsl:for-each select="$weekLabels">
            <xsl:variable name="i" select="position()"/>
            <td class="week"><xsl:value-of select="$weeks[$i]/@Day"/></td>
          </xsl:for-each>
        </tr>
      </xsl:for-each>
    </tbody>
  </xsl:template>
</xsl:stylesheet>
