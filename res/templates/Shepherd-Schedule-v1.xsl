<?xml version="1.0" encoding="UTF-8"?>
<!--
  Marshfield: Shepherding visiting schedule.
  One section per field service group, headed by the group and its overseer: a table of the
  months with the families to visit, and empty Date and Notes columns to fill in by hand.
  Captions come from the document's Labels; the look lives in Shepherd-Schedule-v1.css.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:variable name="labels" select="/ScheduleData/Labels"/>

  <xsl:template match="/ScheduleData">
    <html dir="{@Direction}">
      <head>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <link rel="stylesheet" type="text/css" href="Shepherd-Schedule-v1.css"/>
      </head>
      <body class="shepherding">
        <xsl:apply-templates select="Elder"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="Elder">
    <section class="schedule">
      <h1><xsl:value-of select="@Group"/></h1>
      <p class="overseer"><xsl:value-of select="@Name"/></p>
      <table>
        <colgroup>
          <col class="month"/>
          <col class="name"/>
          <col class="date"/>
          <col class="notes"/>
        </colgroup>
        <thead>
          <tr>
            <th scope="col" class="month"><xsl:value-of select="$labels/Month"/></th>
            <th scope="col" class="name"><xsl:value-of select="$labels/Name"/></th>
            <th scope="col" class="date"><xsl:value-of select="$labels/Date"/></th>
            <th scope="col" class="notes"><xsl:value-of select="$labels/Notes"/></th>
          </tr>
        </thead>
        <xsl:apply-templates select="Calendar/Month"/>
      </table>
    </section>
  </xsl:template>

  <!-- A month keeps its rows together on paper; a month without families still shows. -->
  <xsl:template match="Month">
    <tbody>
      <xsl:variable name="month" select="@Month"/>
      <xsl:variable name="families" select="Families/Family"/>
      <xsl:choose>
        <xsl:when test="$families">
          <xsl:for-each select="$families">
            <tr>
              <xsl:if test="position() = 1">
                <th scope="rowgroup" class="month" rowspan="{count($families)}"><xsl:value-of select="$month"/></th>
              </xsl:if>
              <td class="name"><xsl:value-of select="."/></td>
              <td class="date"></td>
              <td class="notes"></td>
            </tr>
          </xsl:for-each>
        </xsl:when>
        <xsl:otherwise>
          <tr>
            <th scope="rowgroup" class="month"><xsl:value-of select="$month"/></th>
            <td class="name"></td>
            <td class="date"></td>
            <td class="notes"></td>
          </tr>
        </xsl:otherwise>
      </xsl:choose>
    </tbody>
  </xsl:template>
</xsl:stylesheet>
